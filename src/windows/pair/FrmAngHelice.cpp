// frmAngHelice: the helix angle β (or the angle of the member or base
// variator the module asks for), the hand of the helix, the rack teeth of a
// pinion-and-rack pair, the DIN 3978 standard angles and the shaper cutter
// tooth numbers of the six standard guide leads; "&OK" hands the angle on to
// the module that asked for it.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/pair/AngleBoxes.h"
#include "core/pair/HelixOkTable.h"
#include "core/pair/HelixStandards.h"
#include "core/numeric/NumberText.h"
#include "core/state/ProgramState.h"
#include "core/workflow/ModuleSetup.h"
#include "windows/pair/AngleDialog.h"
#include "windows/framework/WindowRegistry.h"

namespace zarv::ui {

namespace {

// Collects a helix angle together with the hand and the rack tooth choice, and passes them to
// sOkAnguloHelice on commit. onActivate prepares the box in a fixed order: format, hand, limits,
// list, suggestion and module layout come first, and activateAngle with the previous-value slots
// comes last. A click on the angle list, and the assistant in the modules where standardList
// holds, go through shaperWindow, which fills the tooth table and keeps nearest_ for the
// suggestion. gModulo decides titles and visible frames, while the row returned by sOkAnguloHelice
// decides where the text is written and which step follows.
constexpr AngleBoxNames kNames{"mskAngHelice", "optAngHel", "fraAngHelice", "lblTituloAngH",
                               "cmdAngHelOK", "cmdAngHelPadrao", "cmdAngHelLimpar", 650, false};
constexpr double kPi = 3.141592654;
constexpr const char* kRefTitle = "Ângulo de hélice no diâmetro de referência:";
constexpr int kFormatFrameHeight = 1095;
constexpr int kHandFrameHeight = 700;

// Nonzero means the second member; the answer picks the member's stored hand, the slot of its hand
// text and, for "dce" and "Tempo", the title.
bool secondMember() { return gEstado.gEditaMembro2 != 0; }
bool jdrKind(int k) { return gModulo == "jdr" && gDadosJogo.gTipoTrem == k; }
// The two modules keep this flag in separate setup arrays and at different indexes. Any other
// module gives false, which hides fraCrema in onLoad.
bool rackSystem()
{
    return (gModulo == "ccc" && gPastas.gSetup[19] == "1") || (gModulo == "cgc" && gPastas.gSetupCGC[7] == "1");
}

class FrmAngHelice : public AngleDialog {
public:
    FrmAngHelice() : AngleDialog("frmAngHelice", kNames, kRefTitle, "β")
    {
        // The frames are stacked from their heights: handTop is 1095 + 650 + 200 = 1945 and
        // rackTop is 1945 + 700 + 200 = 2845, so a changed height moves the frames below it.
        const int handTop = kFormatFrameHeight + 650 + 200;
        const int rackTop = handTop + kHandFrameHeight + 200;
        // OptCrema is numbered against its display order: index 1, straight teeth, stands above
        // index 0, inclined teeth. onActivate and commit rely on these indexes.
        std::vector<ControlSpec> specs{
            {ControlKind::Label, "lblRoda1", -1, "Roda 1", 120, 765, 1000, 255},
            {ControlKind::Frame, "fraDirecao", -1, "Direção da hélice - Roda 1", 1650, handTop, 2500, kHandFrameHeight},
            {ControlKind::Option, "optDirecao", 0, "Direita", 120, 260, 1100, 300, "fraDirecao"},
            {ControlKind::Option, "optDirecao", 1, "Esquerda", 1250, 260, 1150, 300, "fraDirecao"},
            {ControlKind::Frame, "fraCrema", -1, "Dentes da cremalheira", 1650, rackTop, 2500, 800},
            {ControlKind::Option, "OptCrema", 1, "Retos   (β2 = 0)", 120, 220, 2300, 255, "fraCrema"},
            {ControlKind::Option, "OptCrema", 0, "Inclinados   (β2 = -β1)", 120, 500, 2300, 255, "fraCrema"},
            {ControlKind::Label, "lblOpcoesAH", -1, "Opções", 120, 1750, 1000, 240},
            {ControlKind::List, "lstAngNorm", -1, "", 120, 2000, 1300, 1500},
            {ControlKind::Frame, "fraShaperAH", -1, "Gerador-shaping", 0, 650, 2700, 1900},
            {ControlKind::Label, "lblPassoHeliceAH", -1, "Passo da hélice", 120, 240, 1700, 240, "fraShaperAH"},
            {ControlKind::Label, "lblNumDentesAH", -1, "Nº de dentes", 1580, 240, 1000, 240, "fraShaperAH"},
        };
        // Six rows 240 twips apart, lead on the left and tooth number on the right. The last row
        // starts at 520 + 240 * 5 = 1720 and ends at 1960, inside the height of 1995 that onLoad
        // gives the frame. The tooth labels stay empty until shaperWindow fills them.
        for (int i = 0; i < 6; ++i) {
            specs.push_back({ControlKind::Label, "lblPassoHelAH", i, dialogs::kShaperLeadCaptions[static_cast<std::size_t>(i)],
                             120, 520 + 240 * i, 1700, 240, "fraShaperAH"});
            specs.push_back({ControlKind::Label, "lblNumDenAH", i, "", 1850, 520 + 240 * i, 700, 240, "fraShaperAH"});
        }
        buildControls(specs);
        list("lstAngNorm")->setToolTip(QString::fromUtf8("Tabela de ângulos conf normas DIN 3978 série 1"));
        // Here the format options, "&Assistente" and "&Limpar" run the check
        // of the field when they take the focus.
        for (int k = 0; k < 3; ++k)
            setCausesValidation(formatOption(k), true);
        setCausesValidation(suggestionButton(), true);
        setCausesValidation(clearButton(), true);
        connect(list("lstAngNorm"), &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            runHandler([&] { listClicked(item->text()); });
        });
    }

protected:
    void onLoad() override
    {
        AngleDialog::onLoad();
        // The same sum as in the constructor; the two must stay equal. The height 1945 + 700 - 650
        // = 1995 makes the shaper frame end at 2645, level with the hand frame, and the left edge
        // leaves 100 twips free at the right.
        const int handTop = kFormatFrameHeight + 650 + 200;
        setControlTwips(frame("fraShaperAH"), widthTwips() - 2700 - 100, 650, 2700,
                        handTop + kHandFrameHeight - 650);
        frame("fraCrema")->setVisible(rackSystem());
        if (jdrKind(5)) {
            const char* titles[] = {"Ângulo de hélice do 1º variador básico:", "Ângulo de hélice do 2º variador básico:",
                                    "Ângulo de hélice do 3º variador básico:"};
            // Variator v takes title v - 1, so 2 gives the second text; a number outside 1 to 3
            // keeps the title given to the constructor. moduleLayout sets no title for kind 5,
            // otherwise this choice would be lost on activation.
            const int v = gDadosJogo.gVariadorAngHelice;
            if (v >= 1 && v <= 3)
                titleLabel()->setText(QString::fromUtf8(titles[v - 1]));
        }
    }

    void onActivate() override
    {
        // The format comes before fillList, which writes its angles in the format that
        // formatByte() reports.
        selectFormat(1);
        gEstado.gContextoAjuda = (gModulo == "dce" && gEstado.gEditaMembro2 == -1) ? 14700 : 5100;
        // Hand: the box's own choice until "&OK".
        selectHand(dialogs::handOption(dialogs::memberHand(secondMember())));
        const bool herringbone = gPastas.gSetup[9] == "1";
        if (!herringbone) {
            selectHand(0);
        } else {
            setOptionChecked(option("optDirecao", 0), false);
        }
        // With herringbone teeth both hand options are locked, so the user cannot pick a hand.
        option("optDirecao", 0)->setEnabled(!herringbone);
        option("optDirecao", 1)->setEnabled(!herringbone);
        option("OptCrema", gGeo.gDentesCremalheiraRetos != 0 ? 1 : 0)->setChecked(true);

        const dialogs::HelixCase c = helixCase();
        setAngleLimits(dialogs::helixAngleLimits(c));
        // The second member's hand is first proposed from the helix angle and the first member's
        // hand. handFromSlot runs later and replaces the proposal when slot 63 holds a text; done
        // the other way round, the proposal would overwrite the stored hand.
        if ((gModulo == "Tempo" || gModulo == "dce") && secondMember()) {
            frame("fraDirecao")->setTitle(QString::fromUtf8("Direção da hélice - shaving"));
            selectHand(dialogs::handOption(dialogs::proposedSecondMemberHand(gGeo.gAnguloHelice, dialogs::memberHand(false))));
        }
        fillList();
        // Worked out on each activation, so a changed gModuloSugerido reaches the next suggestion.
        suggested_ = dialogs::helixSuggestedAngle(gEntCap.gMaxEspectro, gGeo.gModuloSugerido);
        moduleLayout();
        const auto where = dialogs::helixPreviousSlots(gModulo, gDadosJogo.gTipoTrem, secondMember(),
                                                       gDadosJogo.gVariadorAngHelice);
        // Herringbone teeth have no hand to take back.
        if (gModulo == "ccc" && !herringbone && !gDadosProjeto[61].empty())
            selectHand(num::wholeInRange<int>(num::parseNumber(gDadosProjeto[61])).value_or(0) == 1 ? 1 : 0);
        handFromSlot();
        activateAngle(where.value, where.format);
    }

    // "Prévio" takes the member's hand back with its angle, then accepts.
    void previousAction() override
    {
        // The hand is restored first because accepting leads to reading optDirecao; afterwards it
        // would come too late for the stored value.
        handFromSlot();
        AngleDialog::previousAction();
    }

    // The list items are texts in the active format and listClicked copies them into the field as
    // they stand, so a format change has to rebuild the list.
    void formatChanged(int) override { fillList(); }

    // Leaving the field with the angle 0 chooses straight rack teeth.
    void fieldLeft(int) override
    {
        const Entry e = entry();
        if (e.valid && e.radians == 0)
            option("OptCrema", 1)->setChecked(true);
    }

    // Answers the assistant button with a finished text instead of a number of degrees.
    std::optional<QString> suggestedText(int) override
    {
        const dialogs::HelixCase c = helixCase();
        const std::string& m = gModulo;
        const bool standardList = m != "jdr" && m != "agm" && m != "dce" && m != "Angulos" && m != "DimM" &&
                                  m != "DimW" && m != "Tempo";
        // shaperWindow has to run before helixAssistantDegrees because it refreshes nearest_. In
        // the modules left out above, nearest_ keeps what an earlier call stored, or 0 if there
        // was none.
        if (standardList)
            shaperWindow(suggested_);
        const float degrees = dialogs::helixAssistantDegrees(c, nearest_, gGeo.gAnguloHelice1);
        if (degrees == 0)
            option("OptCrema", 1)->setChecked(true);
        return QString::fromStdString(dialogs::fFormataAngulo(formatByte(), degrees));
    }

    void commit() override
    {
        // The entry is taken once at the start, so the angle and the text written to the data box
        // come from the same reading of the field.
        const Entry e = entry();
        // An empty field is not accepted as zero: the focus goes back to it and nothing is stored.
        if (angleField()->typedDigits().isEmpty()) {
            angleField()->setFocus();
            return;
        }
        // Typed text that gives no valid angle falls back to the helix angle already held in gGeo.
        const float angle = e.valid ? e.radians : gGeo.gAnguloHelice;
        if (angle == 0)
            option("OptCrema", 1)->setChecked(true);
        const bool right = option("optDirecao", 0)->isChecked();
        // Built after the zero rule above, since it reads OptCrema: with angle 0 the straight
        // option is checked and the third value, inclined teeth, is false.
        const dialogs::HelixOk ok{angle, formatByte(), option("OptCrema", 0)->isChecked(), right};
        const dialogs::HelixOkRow* row = dialogs::sOkAnguloHelice(ok);
        if (row) {
            const std::string handText = dialogs::handText(right ? 0 : 1);
            // Read after sOkAnguloHelice, so the label shows the member's hand as it stands once
            // the entry is accepted. Only a row marked Shaving asks for the second member's hand.
            const std::string member = dialogs::memberHand(row->hand == dialogs::HandMark::Shaving);
            const std::string label = dialogs::helixLabelText(e.dataBoxText.toStdString(), row->hand, angle,
                                                              row->hand == dialogs::HandMark::Suffix ? handText : member,
                                                              static_cast<int16_t>(gGeo.gDirecaoHelice));
            writeHelixStep(*row, QString::fromStdString(label));
            goNext(row->next);
        }
    }

private:
    dialogs::HelixCase helixCase() const
    {
        return {gModulo, gDadosJogo.gTipoTrem, gOpcoes.gOpcaoAngulos, secondMember()};
    }

    // Any index other than 1 selects "Direita". A slot 61 text of "1" therefore gives "Esquerda",
    // while "0" or a text without a whole number gives "Direita".
    void selectHand(int i) { option("optDirecao", i == 1 ? 1 : 0)->setChecked(true); }

    void fillList()
    {
        // Cleared first, because activation and format changes both refill the list and the angles
        // would otherwise appear twice.
        QListWidget* l = list("lstAngNorm");
        l->clear();
        for (const std::string& s : dialogs::standardHelixAngleList(gGeo.gModuloSugerido, formatByte()))
            l->addItem(QString::fromStdString(s));
    }

    // Takes radians. Besides showing the tooth numbers it stores the nearest standard angle, which
    // suggestedText needs; when teethShown is false the labels keep their earlier texts.
    void shaperWindow(float helixAngle)
    {
        const dialogs::ShaperWindow w = dialogs::sJanelaShaper(gGeo.gModuloSugerido, helixAngle,
                                                               gGeo.gModuloNormal, gModulo);
        nearest_ = w.nearestAngle;
        frame("fraShaperAH")->setVisible(true);
        if (w.teethShown)
            for (int i = 0; i < 6; ++i)
                label("lblNumDenAH", i)->setText(QString::fromStdString(w.teeth[static_cast<std::size_t>(i)]));
    }

    void listClicked(const QString& text)
    {
        // The item goes through the field and back through entry(), so it is parsed like typed
        // text; an unreadable one counts as angle 0.
        angleField()->setText(text);
        const Entry e = entry();
        shaperWindow(e.valid ? e.radians : 0.0f);
    }

    void setShown(std::initializer_list<const char*> names, bool visible)
    {
        // Each name must belong to a control built without an index, since the result is used
        // unchecked.
        for (const char* n : names)
            control(QString::fromUtf8(n))->setVisible(visible);
    }

    // The two members of "dce" and "Tempo" keep their hands as texts in slots
    // 62 (wheel or workpiece) and 63 (shaving cutter or tool); an empty slot
    // leaves the option as it is.
    void handFromSlot()
    {
        if (gModulo != "dce" && gModulo != "Tempo")
            return;
        const std::string& h = gDadosProjeto[secondMember() ? 63 : 62];
        if (!h.empty())
            selectHand(dialogs::handOption(h));
    }

    // Titles and visibility by module (the slots of the previous value come separately).
    void moduleLayout()
    {
        // Runs after the general setup in onActivate, so the help topic set for "agm" replaces the
        // one chosen there.
        const std::string& m = gModulo;
        auto title = [this](const char* t) { titleLabel()->setText(QString::fromUtf8(t)); };
        const auto shaper = {"fraShaperAH", "lstAngNorm", "lblOpcoesAH"};
        if (m == "ccc" || m == "cgc" || m == "DistCen" || m == "Diametros" || m == "tol" || m == "Recobrim" ||
            m == "Ajuste" || m == "Jogo" || m == "Espes" || m == "DimW" || m == "DimM" || m == "Inv" || m == "Des") {
            title(kRefTitle);
            setShown({"lblRoda1"}, false);
        } else if (m == "agm") {
            title("Ângulo de hélice medido:");
            setShown(shaper, false);
            setShown({"lblRoda1"}, true);
            gEstado.gContextoAjuda = 22100;
        } else if (m == "jdr") {
            setShown(shaper, false);
            setShown({"lblRoda1"}, true);
            // Kind 5 falls through both title branches and keeps the title from onLoad. The hand
            // frame is shown for kinds 3 and 6 only.
            const int k = gDadosJogo.gTipoTrem;
            if (k == 6)
                title("Ângulo de hélice no diâmetro de referência do pinhão:");
            else if (k != 5)
                title(kRefTitle);
            setShown({"fraDirecao"}, k == 6 || k == 3);
        } else if (m == "Angulos") {
            title(gOpcoes.gOpcaoAngulos == 7 ? "Ângulo de hélice medido:" : kRefTitle);
            setShown(shaper, false);
            setShown({"fraDirecao", "lblRoda1"}, false);
        } else if (m == "DeslPerfil") {
            title(kRefTitle);
            setShown(shaper, false);
            setShown({"fraDirecao", "lblRoda1"}, false);
        } else if (m == "dce" || m == "Tempo") {
            title(secondMember() ? "Ângulo de hélice no diâmetro de referência do shaving:"
                                 : "Ângulo de hélice no diâmetro de referência da roda:");
            setShown(shaper, false);
            setShown({"lblRoda1"}, false);
        }
    }

    void writeHelixStep(const dialogs::HelixOkRow& row, const QString& text)
    {
        Window* box = WindowRegistry::instance().get(QString::fromUtf8(row.dataBox));
        if (!box)
            return;  // the module's data box is not built yet
        // A negative captionButton means that the row has no caption to change. Otherwise the step
        // button is renamed to match the angle format before the value is written.
        if (row.captionButton >= 0 && dialogs::angleFormat(formatByte()))
            if (auto* b = qobject_cast<QAbstractButton*>(box->control(QString::fromUtf8(row.stepButtons), row.captionButton)))
                b->setText(QString::fromStdString(dialogs::helixCaption(row.name, formatByte())));
        writeDataBox(row.dataBox, row.stepButtons, row.label, text, row.enabledButton);
    }

    float suggested_ = 0;  // rad
    float nearest_ = 0;    // nearest standard angle, rad
};

} // namespace

ZARV_REGISTER_WINDOW("frmAngHelice", FrmAngHelice);

} // namespace zarv::ui
