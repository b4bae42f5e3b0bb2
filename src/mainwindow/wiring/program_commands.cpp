#include "mainwindow/wiring/program_commands.h"

#include "entry/family/family_form.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wiring/printer_setup_command.h"
#include "mainwindow/wiring/tree_refresh.h"

namespace gorvane {

ProgramCommands::ProgramCommands(MainWindow& window)
    : refresh_(window),
      tree_(window, printer_),
      compact_(window, printer_, refresh_),
      ancestry_(window, printer_),
      fan_(window, printer_),
      pictureExport_(window, tree_, compact_, ancestry_, fan_),
      tags_(window, refresh_, compact_, tree_),
      settings_(window, printer_, refresh_),
      listings_(window, printer_),
      addresses_(window, printer_, refresh_),
      entry_(window),
      relationship_(window),
      allRelationships_(window),
      familyGroup_(window),
      branch_(window),
      import_(window),
      export_(window),
      undo_(window, entry_, refresh_) {
    installPrinterSetup(window, printer_);
    registerTreeRefresh(window, tree_, refresh_);
    refresh_.add({DisplayKind::AncestryChart, [this] { return ancestry_.chartShown(); }, [this] { ancestry_.redraw(); }});
    refresh_.add({DisplayKind::AncestryChart, [this] { return fan_.chartShown(); }, [this] { fan_.redraw(); }});
    // The individual form's "&Print" prints the details page.
    entry_.setDetailsPrintout([this](int id) { listings_.printDetails(id); });
    // An edit may put a chart or the address list on the screen out of date.
    entry_.setAfterEdit([this] { refresh_.offerAfterEdit(); });
    // A family made by the group builder opens in the family form.
    familyGroup_.setFamilyFormRoutine([this](int family) { entry_.familyForm().showFamily(family); });
}

}  // namespace gorvane
