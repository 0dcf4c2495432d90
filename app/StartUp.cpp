/*
 * Makes the three forms in a fixed order and frees them in reverse; each global is set before its
 * FormCreate runs, so the handler can reach its form through it.
 */
#include "StartUp.h"

#include "AboutUnit.h"
#include "MainConeUi.h"
#include "MainUnit.h"
#include "SettingsUnit.h"

namespace {

template <class TForm> void createForm(TForm *&global)
{
    global = new TForm;
    global->FormCreate(global);
}

template <class TForm> void destroyForm(TForm *&global)
{
    delete global;
    global = nullptr;
}

} // namespace

void createForms()
{
    installMainConeUi();
    createForm(MainForm);
    createForm(SettingsForm);
    createForm(AboutBox);
}

void destroyForms()
{
    destroyForm(AboutBox);
    destroyForm(SettingsForm);
    destroyForm(MainForm);
}
