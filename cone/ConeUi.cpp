#include "ConeUi.h"

#include "CadDrawMain.h"

#include <map>

namespace {

// Used until the application or a test installs its own: no controls, no
// dialogs.
class SilentUi final : public TConeUi {
public:
    QString text(const QString &) const override { return {}; }
    void setText(const QString &, const QString &) override {}
    void setTextColor(const QString &, std::uint32_t) override {}
    double value(const QString &) const override { return 0.0; }
    void setValue(const QString &, double) override {}
    int unitIndex() const override { return 0; }
    int myMessage(const QString &, const QString &, int, const QString &) override { return 1; }
    void showMessage(const QString &) override {}
    void setStatus(const QString &) override {}
};

SilentUi silentUi;
TConeUi *currentUi = &silentUi;

} // namespace

TCadDraw &TConeUi::cadDraw(const QString &name)
{
    // Made on first use and kept for the life of the program.
    static std::map<QString, TCadDraw *> detached;
    TCadDraw *&cad = detached[name];
    if (!cad) {
        cad = new TCadDraw;
        cad->setObjectName(name);
    }
    return *cad;
}

TConeUi &coneUi() { return *currentUi; }

void setConeUi(TConeUi *ui) { currentUi = ui ? ui : &silentUi; }
