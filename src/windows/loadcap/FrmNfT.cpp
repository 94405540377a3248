// frmNfT: the power of one row of the load spectrum (frmccc4) from a torque
// at the row's speed, in the configured power unit.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/loadcap/EntradaNiveisCarga.h"
#include "core/numeric/NumberText.h"
#include "core/platform/Messages.h"
#include "core/state/ProgramState.h"
#include "windows/workflow/ModuleLinks.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

class FrmNfT : public Window {
public:
    FrmNfT() : Window("frmNfT")
    {
        setWindowTitle(QString::fromUtf8(" Calcula potência em função do torque"));
        buildControls({
            {ControlKind::Option, "optTorqueN", 0, "Torque em &N.m", 150, 150, 2000, 280},
            {ControlKind::Option, "optTorqueN", 1, "Torque em &kgf.m ", 150, 480, 2000, 280},
            {ControlKind::TextBox, "txtTorque", -1, "", 2350, 300, 1200, 330},
            {ControlKind::Label, "lblTitPot", -1, "", 150, 1020, 2000, 250},
            {ControlKind::Label, "lblPot", -1, "", 2350, 990, 1200, 300},
            {ControlKind::Button, "cmdCalcula", -1, "C&alcula", 150, 1650, 1000, 375},
            {ControlKind::Button, "cmdNfTOk", -1, "&Ok", 1250, 1650, 1000, 375},
            {ControlKind::Button, "cmdNfTCancelar", -1, "&Cancelar", 2350, 1650, 1000, 375},
            {ControlKind::Button, "cmdNfTLimpar", -1, "&Limpar", 3450, 1650, 1000, 375},
        });
        label("lblPot")->setFrameShape(QFrame::Box);
        label("lblPot")->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        option("optTorqueN", 0)->setChecked(true);
        setKeyPressFilter(torque(), [](int code) { return links::filterKey(code); });
        onClick(button("cmdCalcula"), [this] { calcula(); });
        onClick(button("cmdNfTOk"), [this] { ok(); });
        onClick(button("cmdNfTCancelar"), [] { WindowRegistry::instance().unload("frmNfT"); });
        onClick(button("cmdNfTLimpar"), [this] { limpa(); });
        setHelpTopic(110);
    }

protected:
    void onLoad() override
    {
        // Sized once it stands in the main window's area, inside its frame there.
        setTwipsClientGeometry(0, 0, 4600, 2200);
        // Centred on the load-spectrum window.
        if (Window* espectro = WindowRegistry::instance().find("frmccc4")) {
            QWidget* f = frameWidget();
            QWidget* e = espectro->frameWidget();
            f->move(e->x() + (e->width() - f->width()) / 2, e->y() + (e->height() - f->height()) / 2);
        }
        label("lblTitPot")->setText(QString::fromUtf8(gEntCap.gPotenciaEmCv != 0 ? "Potência em cv" : "Potência em kW"));
    }

    void onActivate() override { torque()->setFocus(); }

    bool onKeyDown(int key, Qt::KeyboardModifiers) override
    {
        if (key == Qt::Key_Escape) {
            button("cmdNfTLimpar")->click();
            return true;
        }
        return false;
    }

private:
    QLineEdit* torque() const { return textBox("txtTorque"); }
    static std::size_t linha() { return std::min<std::size_t>(gEntCap.gLinhaEspectro, 5); }
    static QLineEdit* caixaEspectro(const char* nome)
    {
        Window* e = WindowRegistry::instance().find("frmccc4");
        return e ? e->textBox(nome, static_cast<int>(linha())) : nullptr;
    }

    void calcula()
    {
        if (torque()->text().isEmpty()) {
            torque()->setFocus();
            torque()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            platform::msgBox(loadcap::kMsgTorqueVazio, "Erro", platform::Icon::Critical, platform::Buttons::Ok);
            return;
        }
        const QLineEdit* r = caixaEspectro("txtccc4R");
        const float n = r ? static_cast<float>(num::parseNumber(r->text().toStdString())) : 0;
        potencia_ = loadcap::fPotenciaDoTorque(static_cast<float>(num::parseNumber(torque()->text().toStdString())),
                                               option("optTorqueN", 1)->isChecked(), n, gEntCap.gPotenciaEmCv != 0);
        label("lblPot")->setText(QString::fromStdString(num::formatMask(*potencia_, "#####0.00")));
        button("cmdNfTOk")->setFocus();
    }

    void ok()
    {
        // Without "C&alcula" the row takes the power it holds.
        const float potencia = loadcap::sOkNfT(potencia_);
        if (QLineEdit* n = caixaEspectro("txtccc4N"))
            n->setText(QString::fromStdString(num::formatMask(potencia, "#####0.00")));
        // The load-spectrum window becomes the active one first (its
        // activation puts the focus on the first speed), then the share of
        // the row takes the focus: the share box is not left again, so no
        // check of an empty share runs before the user types it.
        WindowRegistry::instance().activate("frmccc4");
        if (QLineEdit* u = caixaEspectro("txtccc4U"))
            u->setFocus();
        WindowRegistry::instance().unload("frmNfT");
    }

    void limpa()
    {
        label("lblPot")->clear();
        torque()->clear();
        torque()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        torque()->setFocus();
    }

    std::optional<float> potencia_;
};

} // namespace

ZARV_REGISTER_WINDOW("frmNfT", FrmNfT);

} // namespace zarv::ui
