// The sibling programs: the commands that start ZTD, Stovik and Dezad with the
// project, and the knitting simulation kept on the active design.

#include <chrono>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "korvane/app/korvane_document.h"
#include "korvane/document/outside_programs.h"
#include "korvane/document/sibling_link.h"
#include "platform/ipc/mailbox.h"
#include "platform/ui/mailbox_source.h"
#include "platform/win/launch.h"

namespace korvane {
namespace {

// How long a started sibling has to open its mailbox, and each send to take.
constexpr int kLaunchWaitMs = 5000;
constexpr auto kPollInterval = std::chrono::milliseconds(20);
// The notice on activation must not hold up the page switch for long.
constexpr int kNotifyWaitMs = 1000;

// The sibling's mailbox: its title, else its class, when either answers.
std::optional<std::string_view> SiblingMailbox(const SiblingProgram& program) {
    if (zt::MailboxExists(program.title)) return program.title;
    if (!program.className.empty() && zt::MailboxExists(program.className)) return program.className;
    return std::nullopt;
}

std::optional<std::string_view> WaitForSiblingMailbox(const SiblingProgram& program) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLaunchWaitMs);
    for (;;) {
        if (auto name = SiblingMailbox(program)) return name;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

// Starts the sibling of `command` every time (a running one deals with a second start
// itself); a project that was saved goes to it once its mailbox answers, and to the
// knitting simulation also the empty path of an unsaved design.
void RunSibling(const CKorvaneDocument& document, int command) {
    const SiblingProgram* program = FindSiblingProgram(command);
    if (program == nullptr) return;
    const zt::LaunchResult started = StartFromProgramFolder(program->file);
    // A program that could not be started has no mailbox to wait for.
    if (started != zt::LaunchResult::Started) return;
    const std::string& savePath = document.Doc().GetSavePath();
    if (savePath.empty() && !program->toldOfUnsaved) return;
    const std::optional<std::string_view> mailbox = WaitForSiblingMailbox(*program);
    if (!mailbox) return;
    zt::ui::SendCopyData(*mailbox, kSiblingPathToFront, SiblingPathPayload(savePath, program->extension),
                         kLaunchWaitMs);
}

}  // namespace

void CKorvaneDocument::BindSiblingPrograms() {
    const std::pair<int, void (CKorvaneDocument::*)()> commands[] = {
        {36002, &CKorvaneDocument::OnRunZtd},
        {32834, &CKorvaneDocument::OnKnitSimulation},
        {32842, &CKorvaneDocument::OnControlSimulation},
    };
    for (const auto& [id, handler] : commands) {
        Bind(wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, id);
    }
}

void CKorvaneDocument::OnRunZtd() { RunSibling(*this, 36002); }

void CKorvaneDocument::OnKnitSimulation() { RunSibling(*this, 32834); }

void CKorvaneDocument::OnControlSimulation() { RunSibling(*this, 32842); }

void CKorvaneDocument::NotifyKnitSim() {
    const std::string& savePath = doc_.GetSavePath();
    // An unsaved design sends its empty path: the simulation must not go on showing
    // the design of another page.
    if (!zt::MailboxExists(kKnitSimMailbox)) return;
    zt::ui::SendCopyData(kKnitSimMailbox, kSiblingPathQuiet, SiblingPathPayload(savePath, kKnitSimExtension),
                         kNotifyWaitMs);
}

}  // namespace korvane
