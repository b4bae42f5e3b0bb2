// Settings › "&Page Setup ..." and "&Tree Definition ...", with their
// toolbar icons: each opens its dialog over the options in force, measured
// on the chosen printer, and after OK offers "Refresh Display" when a chart
// on the screen is out of date.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "interfaces/drawing_surface.h"
#include "platform/printing/printer_choice.h"

class QDialog;

namespace gorvane {

class DisplayRefresh;
class MainWindow;

class SettingsCommands : public QObject {
    Q_OBJECT
public:
    SettingsCommands(MainWindow& window, PrinterChoice& printer, DisplayRefresh& refresh);

    void pageSetup();
    void treeDefinition();

    // Tests: how a dialog is shown (default: modally, answering its result)
    // and the surface the estimates are measured on (default: the printer).
    using DialogRunner = std::function<int(QDialog& dialog)>;
    void setDialogRunner(DialogRunner runner) { runner_ = std::move(runner); }
    using SurfaceMaker = std::function<std::unique_ptr<DrawingSurface>()>;
    void setMeasuringSurface(SurfaceMaker maker) { surface_ = std::move(maker); }

private:
    std::unique_ptr<DrawingSurface> measuringSurface();
    int run(QDialog& dialog);

    MainWindow& window_;
    PrinterChoice& printer_;
    DisplayRefresh& refresh_;
    DialogRunner runner_;
    SurfaceMaker surface_;
};

}  // namespace gorvane
