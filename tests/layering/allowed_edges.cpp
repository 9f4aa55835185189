/*
 * Holds the folder rules of the layering checks as plain data: each row names a depending folder,
 * what it may depend on, and the reason in words. A single function builds the rows on its first
 * call and hands out the same table by const reference from then on. The hidden-call check takes
 * the table as an argument: ForbiddenHiddenEdges asks EdgeAllowed about each edge it is given and
 * reports those the rows do not cover. Nothing here changes at run time and no order of calls is
 * needed; what is allowed changes only by editing the rows.
 */
#include "include_rules.h"

// The folder edges the sources may include along: platform <- libs <- ulmo <- korvane,
// and the programs' cores beside korvane on libs and platform. Only the window
// folders reach wxWidgets. A new edge is a new line here, with its reason.
namespace layering {

// A row runs one way, from the left folder to the right one. The row stovik/ui, stovik/core lets
// the windows use the core, and no row lets stovik/core use stovik/ui. The same rows judge
// functions defined outside their header's folder: there the left name is the header's folder and
// the right one the defining file's. A function declared in a stovik/ui header but defined in
// stovik/core is thus the edge stovik/ui -> stovik/core, which has its row, while one declared in
// stovik/core and defined in stovik/ui has none.
const std::vector<AllowedEdge>& AllowedEdges() {
    // Apart from rows naming one folder twice, no chain of rows leads back to its start. The
    // upward row platform/ui -> libs/draw makes this easy to lose: a row from libs/draw to
    // platform/ui would close a ring. The names wx and platform/win stand only on the right. No
    // core of stovik, dezad, ztd or update has a row to wx or platform/ui, and ztd/core ->
    // stovik/core is the one row between these programs. The row korvane, korvane is no pass for
    // every pair below it: the tree test expects korvane/shaping -> korvane/starts to be refused.
    static const std::vector<AllowedEdge> table = {
        // The platform layer.
        {"platform/ipc", "platform/win", "the mailbox names its files and mutexes through the platform"},
        {"platform/outside", "platform/win", "the outside libraries read files through the platform"},
        {"platform/ui", "platform/win", "the window layer stands on the platform"},
        {"platform/ui", "platform/ipc", "windows receive the programs' mailbox messages"},
        {"platform/ui", "wx", "the window layer is built on wxWidgets"},
        {"platform/ui", "libs/draw",
         "windows paint through the raster of the drawing library; the window layer stays "
         "in platform for now, so this one edge points upward"},

        // The libraries.
        {"libs", "platform/win", "every library reads and writes through the platform"},
        {"libs/density", "platform/outside", "density files go through the outside library's form"},
        {"libs/density", "libs/machine_records", "density sections belong to control records"},
        {"libs/draw", "libs/machine_records", "ConvertMac rewrites control records"},
        {"libs/zttip", "libs/zttip", "the tip window lays out and places through its GUI-free core"},
        {"libs/zttip", "platform/ui", "the tip is a window with timers and the program's mailbox"},
        {"libs/zttip", "wx", "the tip window is built on wxWidgets"},
        {"libs/number", "libs/number", "the value dialogs compute through their GUI-free core"},
        {"libs/number", "platform/ui", "the value dialogs are dialogs of the window layer"},
        {"libs/number", "wx", "the value dialogs are built on wxWidgets"},
        {"libs/simpanel", "libs/simpanel",
         "the lamps and buttons take their logic from the panel's GUI-free core"},
        {"libs/simpanel", "platform/ui", "the lamps and carrier buttons are owner-drawn buttons"},
        {"libs/simpanel", "wx", "the lamps and carrier buttons are built on wxWidgets"},

        // The compiler: its folders form one library and use each other freely.
        {"ulmo", "ulmo", "the compiler's folders are one library"},
        {"ulmo", "libs/density", "the compiler stamps density sections into its records"},
        {"ulmo", "libs/machine_records", "the compiler builds the control records"},
        {"ulmo", "platform/win", "files, messages and byte order"},

        // The design program's core.
        {"korvane", "korvane", "the design program's core is one library"},
        {"korvane", "ulmo", "the design program drives the compiler"},
        {"korvane", "libs/disk", "projects go to removable drives"},
        {"korvane", "libs/draw", "previews are drawn with the drawing library"},
        {"korvane", "libs/machine_records", "the compile driver reads back what the compiler wrote"},
        {"korvane", "libs/density", "the import of a machine program reads its density sections"},
        {"korvane", "platform/outside", "the outside libraries' file forms"},
        {"korvane", "platform/win", "files, messages and settings"},
        // The design program's windows; their core/ folders stay GUI-free.
        {"korvane/app", "wx", "the program's windows are built on wxWidgets"},
        {"korvane/frame", "wx", "the program's windows are built on wxWidgets"},
        {"korvane/view", "wx", "the program's windows are built on wxWidgets"},
        {"korvane/dialogs", "wx", "the program's windows are built on wxWidgets"},
        {"korvane/controls", "wx", "the program's windows are built on wxWidgets"},
        {"korvane/app", "platform/ui", "the windows stand on the window layer"},
        {"korvane/frame", "platform/ui", "the windows stand on the window layer"},
        {"korvane/view", "platform/ui", "the windows stand on the window layer"},
        {"korvane/dialogs", "platform/ui", "the windows stand on the window layer"},
        {"korvane/controls", "platform/ui", "the windows stand on the window layer"},
        {"korvane/app", "platform/ipc", "a second start hands its project over before wx starts"},
        // Files are checked by their top two folders: these edges are res/ui's, whose
        // menus and tool bars join the windows' library, not the string catalogue's.
        {"korvane/res", "wx", "the menus and tool bars (res/ui) are built as wxWidgets objects"},
        {"korvane/res", "platform/ui", "the menus and tool bars (res/ui) are tables of the window layer"},
        {"korvane/dialogs", "libs/number", "the dialogs share the value dialogs' OK and Cancel row and keypad arithmetic"},
        {"korvane/app", "libs/zttip", "the tip window is also the program's mailbox"},
        {"korvane/frame", "libs/zttip", "the frame creates the tip and registers its images"},
        {"korvane/view", "libs/zttip", "the views register as tip tools"},

        // The programs' cores read the machine files through the libraries, never
        // through the compiler or the design program.
        {"stovik/core", "libs/density", "the simulation shows density sections"},
        {"stovik/core", "libs/draw", "ConvertMac and the simulation's pictures"},
        {"stovik/core", "libs/machine_records", "the simulation reads and writes control records"},
        {"stovik/core", "platform/outside", "the density dialog finds a row's first and last needle"},
        {"stovik/core", "platform/win", "files, messages and settings"},
        {"stovik/core", "libs/simpanel",
         "the simulation's panel state fills the shared panel row, reads the side files and "
         "steps as the viewer's does (the panel's GUI-free core)"},
        // The simulation program's windows.
        {"stovik/ui", "stovik/core", "the windows show what the simulation's core computes"},
        {"stovik/ui", "wx", "the program's windows are built on wxWidgets"},
        {"stovik/ui", "platform/ui", "the windows stand on the window layer"},
        {"stovik/ui", "platform/ipc", "a second start hands its project over before wx starts"},
        {"stovik/ui", "libs/zttip", "the tip window is also the program's mailbox"},
        {"stovik/ui", "libs/number", "the panel's values are entered on the shared keypads"},
        {"stovik/ui", "libs/simpanel",
         "the panel's lamps, carrier buttons, labels and value faces"},
        {"stovik/ui", "libs/draw", "the view presents its raster"},
        {"stovik/ui", "libs/machine_records", "the panel shows control records"},
        {"stovik/ui", "platform/win", "the program folder, zt.ini and the single-instance mutex"},
        {"dezad/core", "libs/density", "the build-up reads density sections"},
        {"dezad/core", "libs/draw", "the build-up picture"},
        {"dezad/core", "libs/machine_records", "the build-up reads control records"},
        {"dezad/core", "platform/win", "files, messages and settings"},
        {"dezad/ui", "dezad/core", "the windows show what the build-up's core computes"},
        {"dezad/ui", "wx", "the program's windows are built on wxWidgets"},
        {"dezad/ui", "platform/ui", "the windows stand on the window layer"},
        {"dezad/ui", "platform/ipc", "a second start hands its project over before wx starts"},
        {"dezad/ui", "libs/zttip", "the tip window is also the program's mailbox"},
        {"dezad/ui", "libs/draw", "the view presents its raster; the icon is drawn in one"},
        {"dezad/ui", "platform/win", "messages, the single-instance mutex and file names"},
        {"ztd/core", "libs/density", "the viewer reads density sections"},
        {"ztd/core", "libs/draw", "the viewer's pictures"},
        {"ztd/core", "libs/machine_records", "the viewer reads and writes control records"},
        {"ztd/core", "platform/win", "files, messages and settings"},
        {"ztd/core", "libs/simpanel",
         "the viewer's panel state fills the shared panel row, reads the side files and steps "
         "as the simulation's does (the panel's GUI-free core)"},
        // The updater: its core moves the files, its dialog only shows the progress.
        {"update/core", "platform/win", "the registry value, the design program's mutex and message boxes"},
        {"update/ui", "update/core", "the dialog shows what the updater's core does"},
        {"update/ui", "wx", "the program's dialog is built on wxWidgets"},
        {"update/ui", "platform/ui", "the dialog stands on the window layer"},
        {"update/ui", "libs/number", "the dialog shares the value dialogs' OK and Cancel row"},
        {"ztd/core", "stovik/core",
         "the viewer shares the simulation's piece-time walk, model label and project-path rules"},
        // The viewer's windows.
        {"ztd/ui", "ztd/core", "the windows show what the viewer's core computes"},
        {"ztd/ui", "wx", "the program's windows are built on wxWidgets"},
        {"ztd/ui", "platform/ui", "the windows stand on the window layer"},
        {"ztd/ui", "platform/ipc", "the command line's file is taken before wx starts"},
        {"ztd/ui", "libs/simpanel",
         "the panel's lamps and carrier buttons (read-only), labels and value faces"},
        {"ztd/ui", "platform/win", "the single-instance mutex and message boxes"},
    };
    // The table is a function-local static, so it is built when first asked for, once even if
    // several threads ask together, and does not depend on the order in which other files' globals
    // are initialised. The reference stays valid until static objects are destroyed at the
    // program's end, so a caller may keep it or pass it on without copying the rows. The const
    // return type keeps one check from altering the rows that another reads.
    return table;
}

}  // namespace layering
