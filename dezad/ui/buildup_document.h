#pragma once
// The program's one document in the window layer: the build-up document of the open
// project and its open command. It is never saved.

#include <cstdint>
#include <span>
#include <string>

#include "dezad/core/buildup_doc.h"
#include "platform/ui/mfc/zt_document.h"

namespace dezad {

class BuildupDocument : public zt::ui::ZtDocument {
public:
    CBuildupDoc& Core() { return core_; }
    const CBuildupDoc& Core() const { return core_; }

    // The framework's opening of a file named on the command line: it reads nothing
    // (projects load through OpenProject) and fails when the file is missing, or, with
    // a message naming it, when it is no regular file.
    bool OnOpenDocument(const std::string& path) override;
    // Open: a project chosen in the file dialog.
    void OnFileOpen();
    // A project path from another program (the bytes up to the first zero, all of them
    // without one): opened when it names an existing project file (.sch); anything else
    // changes nothing.
    void OpenProjectMessage(std::span<const uint8_t> bytes);

protected:
    bool DoFileSave() override { return true; }

private:
    CBuildupDoc core_;
};

}  // namespace dezad
