/*
 * Keeps the active TConeUi behind coneUi(), which starts as a silent instance that answers every
 * query with empty text, 0 and button 1. setConeUi swaps it and falls back to the silent one on
 * null. cadDraw keeps one detached drawing component per name, owned by FDetached.
 */
#include "ConeUi.h"

#include "CadDrawMain.h"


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

TConeUi::TConeUi() = default;

TConeUi::~TConeUi() = default;

TCadDraw &TConeUi::cadDraw(const QString &name)
{
    // operator[] inserts an empty pointer for a new name, so each name gets exactly one component,
    // made on first use.
    std::unique_ptr<TCadDraw> &cad = FDetached[name];
    if (!cad) {
        cad = std::make_unique<TCadDraw>();
        cad->setObjectName(name);
    }
    return *cad;
}

TConeUi &coneUi() { return *currentUi; }

void setConeUi(TConeUi *ui) { currentUi = ui ? ui : &silentUi; }
