#include "AboutUnit.h"
#include "MainConeUi.h"
#include "MainUnit.h"
#include "SettingsUnit.h"

#include <QApplication>

namespace {

// Makes a form, sets its global and then runs its creation handler.
template <class TForm> void createForm(TForm *&global)
{
    global = new TForm;
    global->FormCreate(global);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenlar"));
    installMainConeUi();

    createForm(MainForm);
    createForm(SettingsForm);
    createForm(AboutBox);

    MainForm->show();
    const int result = app.exec();
    delete AboutBox;
    delete SettingsForm;
    delete MainForm;
    return result;
}
