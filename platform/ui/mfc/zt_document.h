#pragma once
// The document half of the MFC-shaped layer: path, title, modified flag and the
// views in the order they were created.

#include <cstdint>
#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/object.h>

namespace zt::ui {

class ZtDocManager;
class ZtView;

// The framework's ask-to-save prompt; "%1" stands for the document's name.
inline constexpr const char* kAskToSaveFormat = "是否保存对 %1 的更改?";
inline constexpr const char* kAskToSaveCaption = "询问";
// The prompt for the document named `name`.
std::string AskToSaveText(const std::string& name);

class ZtDocument : public wxEvtHandler {
public:
    ZtDocument() = default;
    ~ZtDocument() override;
    ZtDocument(const ZtDocument&) = delete;
    ZtDocument& operator=(const ZtDocument&) = delete;

    const std::string& GetPathName() const { return pathName_; }
    // Records the path, makes its file name the title and, when asked, adds the
    // path to the manager's recent-file list.
    virtual void SetPathName(const std::string& path, bool addToRecentFiles = true);

    const std::string& GetTitle() const { return title_; }
    virtual void SetTitle(const std::string& title);

    // The modified flag. A program whose document core keeps the flag overrides both,
    // so that the core's flag is the only one; the flag here serves the others.
    virtual bool IsModified() const { return modified_; }
    virtual void SetModifiedFlag(bool modified = true) { modified_ = modified; }

    // The views in creation order; a view adds itself when it is created and
    // removes itself when destroyed.
    const std::vector<ZtView*>& GetViews() const { return views_; }
    void AddView(ZtView* view);
    void RemoveView(ZtView* view);

    // OnUpdate on every view but `sender`, in creation order.
    void UpdateAllViews(ZtView* sender, intptr_t hint = 0, wxObject* hintObject = nullptr);

    // Asks whether to save a modified document: Yes saves (DoFileSave), No
    // discards. Returns false when the document must stay open (Cancel, or the
    // save failed).
    virtual bool SaveModified();

    // The manager that owns the document, or null.
    ZtDocManager* GetDocManager() const { return manager_; }
    void SetDocManager(ZtDocManager* manager) { manager_ = manager; }

    // Hooks of the life cycle, as in MFC.
    virtual bool OnNewDocument() { return true; }
    virtual bool OnOpenDocument(const std::string& path) { return true; }
    virtual void DeleteContents() {}

protected:
    // Saves the document (the program's Save command); false on failure or when
    // the user gave up.
    virtual bool DoFileSave() = 0;
    // The prompt SaveModified shows.
    virtual std::string AskToSaveText() const;

private:
    std::string pathName_;
    std::string title_;
    bool modified_ = false;
    std::vector<ZtView*> views_;
    ZtDocManager* manager_ = nullptr;
};

}  // namespace zt::ui
