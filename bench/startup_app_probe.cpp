#include "MainUnit.h"
#include "StartUp.h"
#include "StartupProbe.h"
#include "AboutUnit.h"
#include "MainConeUi.h"
#include "SettingsUnit.h"
#include <QApplication>
static long long nowns(){timespec t; clock_gettime(CLOCK_MONOTONIC,&t); return t.tv_sec*1000000000LL+t.tv_nsec;}
static long long last; static void mark(const char*n){long long t=nowns(); fprintf(stderr,"%s %.1f ",n,(t-last)/1e6); last=t;}
int main(int argc, char **argv)
{
    last=nowns();
    QApplication app(argc, argv); mark("app");
    QApplication::setApplicationName(QStringLiteral("Quenlar"));
    installMainConeUi(); mark("ui");
    MainForm = new TMainForm; mark("main");
    MainForm->FormCreate(MainForm); mark("mainCreate");
    SettingsForm = new TSettingsForm; SettingsForm->FormCreate(SettingsForm); mark("settings");
    AboutBox = new TAboutBox; AboutBox->FormCreate(AboutBox); mark("about");
    startup_probe::watch(*MainForm);
    MainForm->show(); mark("show");
    QObject::connect(MainForm->findChild<QOpenGLWidget*>(), &QOpenGLWidget::frameSwapped, [](){ mark("frame"); fprintf(stderr,"\n");});
    const int result = app.exec();
    destroyForms();
    return result;
}
