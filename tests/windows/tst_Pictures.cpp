// The pictures and icons of the images folder: every picture name that the
// code asks for is shipped, every picture the windows and sheets read loads
// (icons with their 32 and 16 px images, the printed pictures at 300 dpi),
// and the input dialogs show their definition picture whole in its frame,
// clear of their other controls.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest/QtTest>

#include "core/state/ProgramState.h"
#include "support/SpurPair.h"
#include "windows/WindowTestRegistry.h"
#include "windows/ClippedTexts.h"
#include "windows/DialogTestSupport.h"
#include "windows/WindowCheck.h"
#include "windows/WindowWalk.h"
#include "windows/workflow/InputDialog.h"
#include "windows/framework/Window.h"
#include "windows/framework/WindowRegistry.h"

using namespace zarv;
using namespace zarv::ui;

namespace {

const QString kShipped = QStringLiteral(ZARV_DEFAULTS_DIR "/zvimage");

// Every picture the windows and report sheets read, spelled as they read it.
QStringList picturesRead()
{
    QStringList names = {
        // status and option icons
        "Ok.ico", "ok.ico", "bad.ico", "exclama.ico", "Exclama.ico", "ExclamaVermelho.ico", "OkSelecao.ico",
        "Infinito.ico", "fadiga.ico", "estatico.ico", "pcimaVerde.ico", "pcimaVerm.ico", "pbaixoVerde.ico",
        "pbaixoVerm.ico", "NumDNor1.ico", "NumDPad1.ico", "NumDNao1.ico", "Pe1.ico", "Pe2.ico", "Pe3.ico", "Pe4.ico",
        "Alivio2.ico", "Alivio3.ico", "Alivio4.ico", "Alivios1.ico", "Alivios4.ico", "Alivios7.ico", "ComutaAng.ico",
        "ComutaMet.ico", "DiamBaseA.ico", "DiamBaseC.ico", "Involut.ico", "Dente.ico",
        "PadraoEv0.ico", "PadraoEv1.ico", "PadraoEv2.ico", "PadraoEv3.ico", "PadraoEv4.ico", "PadraoEv5.ico",
        "PadraoEv6.ico", "AlivioPar0.ico", "AlivioPar1.ico", "AlivioPar2.ico", "AlivioPar3.ico", "AlivioPar4.ico",
        "AlivioPar5.ico", "AlivioPar6.ico", "JogoRodas0.ico", "JogoRodas1.ico", "JogoRodas2.ico", "JogoRodas3.ico",
        "JogoRodas4.ico", "JogoRodas5.ico", "JogoRodas6.ico",
        // grid status pictures and the result sheets' check icons
        "Ok.bmp", "Exclama.bmp", "bad.bmp", "Ok.png", "exclama.png", "bad.png",
        // definition pictures of the input dialogs
        "AngChanfro.bmp", "CaracolAngChanfro.bmp", "AngInterseccao.bmp", "CaracolHP.bmp", "CaracolDPT.bmp",
        "LargCont.jpg", "Largura.jpg", "Arranjo1_Dif_i.bmp", "CaracolAngFlanco.bmp", "DiamInicioChanfro.bmp",
        "DiamInicioChanfroPar.bmp", "CompChanfro.bmp", "DiamAro.bmp", "DimCristas.bmp", "DimRaizes.bmp",
        "CaracolAngProtub.bmp", "RaioCrista.bmp", "DiamInicioChanfroConj.bmp",
        // the options of the complete geometry's configuration and the rows of the angle menu
        "CGCFuncao0.bmp", "CGCFuncao1.bmp", "CGCFuncao2.bmp", "CGCFuncao3.bmp", "CGCTipo0.bmp", "CGCTipo1.bmp",
        "CGCTipo2.bmp", "CGCPar.bmp", "CGCCremalheira.bmp", "AngOpcao0.bmp", "AngOpcao1.bmp", "AngOpcao2.bmp",
        "AngOpcao3.bmp", "AngOpcao4.bmp", "AngOpcao5.bmp", "AngOpcao6.bmp", "AngOpcao7.bmp", "AngOpcao8.bmp",
        // the shock classes of the application factor, the options of the analysis configuration
        "Choque1.bmp", "Choque2.bmp", "Choque3.bmp", "Choque4.bmp", "AGMUmaRoda.bmp", "AGMAmbasRodas.bmp",
        "AGMModulo.bmp", "AGMDiametralPitch.bmp",
        // the figure of the epicyclic train
        "Epicicloidal.jpg",
        // operations of the machining-time configuration
        "TempoHobbing.bmp", "TempoShaping.bmp", "TempoShaving.bmp",
        // the tabs of the result strip
        "AbaGeo.bmp", "AbaTol.bmp", "AbaDes.bmp", "AbaCS.bmp", "AbaFI.bmp", "AbaCap.bmp", "AbaDin.bmp",
        "AbaDesenho.jpg", "AbaGer.bmp",
        // the fixed marks of the influence factors
        "ProporcaoBaixo.ico", "ProporcaoCima.ico",
        // the range buttons of the S x T diagram
        "EscalaReduzX.bmp", "EscalaAmpliaX.bmp", "EscalaReduzY.bmp", "EscalaAmpliaY.bmp",
        // the hob's reference profile: its dimensions, the five profile choices, the tool characteristics
        "CaracolSn0.bmp", "CaracolHK.bmp", "CaracolH.bmp", "CaracolHQ.bmp", "CaracolP.bmp", "PerfilChanfrar.bmp",
        "PerfilSemProtub.bmp", "PerfilProtubTangente.bmp", "PerfilProtubParalela.bmp", "PerfilSobremetal.bmp",
        "CaractFerramenta.bmp",
        // variator schemes and arrangement networks
        "1X2.jpg", "1X3.jpg", "2X2.jpg", "2X3.jpg", "3X2.jpg", "2X2X2.jpg", "3X3.jpg", "2X2X3.jpg", "2X3X2.jpg",
        "3X2X2.jpg", "RedeArranjo12.jpg", "RedeArranjo13.jpg"};
    const struct {
        const char* digits;
        const char* letters;
    } redes[] = {{"22", "ab"},     {"23", "ab"},     {"32", "ab"},    {"222", "abcdef"}, {"33", "ab"},
                 {"223", "abcdef"}, {"232", "abcdf"}, {"322", "acdef"}};
    names << "12a.jpg" << "13a.jpg";
    for (const auto& r : redes)
        for (const char* l = r.letters; *l; ++l) {
            names << QString("RedeArranjo%1%2.jpg").arg(r.digits).arg(*l);
            names << QString("%1%2.jpg").arg(r.digits).arg(*l);
        }
    for (int n = 1; n <= 7; ++n)
        names << QString("arranjo%1.jpg").arg(n) << QString("arranjo%1Print.jpg").arg(n);
    // the pictures beside the options of the single-quantity and measurement menus
    const std::pair<const char*, int> menus[] = {{"MenuD", 14}, {"MenuDC", 2},    {"MenuFuncao", 3}, {"MenuA", 4},
                                                 {"MenuDesloc", 7}, {"MenuEspes", 6}, {"MenuW", 4},      {"MenuM", 5},
                                                 {"MenuMTipo", 2}};
    for (const auto& [prefixo, n] : menus)
        for (int i = 0; i < n; ++i)
            names << QString("%1%2.bmp").arg(prefixo).arg(i);
    return names;
}

// With ZARV_SCREENSHOT_DIR set, the window is saved there as "<name>.png".
void foto(QWidget* w, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("ZARV_SCREENSHOT_DIR");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    QCoreApplication::processEvents();
    w->grab().save(pasta + "/" + nome + ".png");
}

// The image shows the picture file, whole, inside its frame (clear of the
// frame's line), with no text of its own.
void mostraInteira(QLabel* img, const QString& arquivo)
{
    const QImage file(QString::fromStdString(gPastas.gPastaImagens) + "/" + arquivo);
    QVERIFY2(!file.isNull(), qPrintable(arquivo));
    QVERIFY2(img->isVisible(), qPrintable(img->objectName()));
    QCOMPARE(img->text(), QString());
    QCOMPARE(img->pixmap().toImage().convertToFormat(QImage::Format_RGB32), file.convertToFormat(QImage::Format_RGB32));
    QVERIFY2(img->width() >= file.width() && img->height() >= file.height(), qPrintable(arquivo));
    QWidget* frame = img->parentWidget();
    QVERIFY2(frame->rect().adjusted(3, 3, -3, -3).contains(img->geometry()), qPrintable(arquivo));
}

bool printed(const QString& name)
{
    return name.endsWith("Print.jpg") || QRegularExpression("^[0-9]+[a-f]\\.jpg$").match(name).hasMatch();
}

} // namespace

class PicturesTest : public test::DialogTestCase {
    Q_OBJECT
    void prepare() override
    {
        test::spurPair();
        // The program's default appearance.
        gLayoutJan.gLarguraJanelas = 7750;
        gLayoutJan.gAlturaJanelas = 8900;
        gLayoutJan.gPosicaoBotoes = 8000;
        gLayoutJan.gPosicaoJanelasRef = 7520;
    }

private slots:
    // A picture name written in the code (a literal such as "LargCont.jpg")
    // that is not shipped would leave its window blank without a word.
    void everyPictureNamedInTheCodeIsShipped()
    {
        const QString src = QStringLiteral(ZARV_DEFAULTS_DIR "/../../src");
        const QRegularExpression literal(R"re("([A-Za-z0-9_]+\.(?:bmp|jpg|ico|gif|png))")re");
        QStringList named;
        QDirIterator it(src, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = literal.globalMatch(text); m.hasNext();)
                named << m.next().captured(1);
        }
        named.removeDuplicates();
        QVERIFY(named.size() >= 8);  // the scan found the code's names at all
        for (const QString& name : named)
            QVERIFY2(QFileInfo::exists(kShipped + "/" + name), qPrintable(name));
    }

    void everyPictureLoads()
    {
        const QStringList names = picturesRead();
        QCOMPARE(names.size(), 269);
        for (const QString& name : names) {
            QImageReader reader(kShipped + "/" + name);
            const QImage first = reader.read();
            QVERIFY2(!first.isNull(), qPrintable(name + ": " + reader.errorString()));
            if (name.endsWith(".ico")) {
                // Sharp icons: a 32 px image and a 16 px image.
                QCOMPARE(reader.imageCount(), 2);
                QCOMPARE(first.size(), QSize(32, 32));
                QVERIFY(reader.jumpToImage(1));
                QCOMPARE(reader.read().size(), QSize(16, 16));
                QVERIFY2(first.hasAlphaChannel() && first.pixelColor(0, 0).alpha() < 255, qPrintable(name));
            } else if (printed(name)) {
                // Painted on the sheet at its own size: print resolution, and
                // from its top (y 215 mm for an arrangement, 208 for a
                // network) it ends above the footer rule at 275 mm.
                QVERIFY2(std::abs(first.dotsPerMeterX() - 11811) <= 1, qPrintable(name));
                const double top = name.startsWith("arranjo") ? 215 : 208;
                QVERIFY2(top + first.height() * 1000.0 / first.dotsPerMeterY() < 275, qPrintable(name));
                QVERIFY2(first.width() * 1000.0 / first.dotsPerMeterX() <= 160, qPrintable(name));
            }
        }
        // The shipped folder holds nothing else.
        QStringList shipped = QDir(kShipped).entryList(QDir::Files);
        shipped.sort();
        QStringList expected = names;
        expected.sort();
        QCOMPARE(shipped, expected);
    }

    // The dialog reads its definition picture from the images folder and
    // shows it whole in its frame.
    void definitionPictureShowsInItsDialog_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("picture");
        QTest::newRow("tip chamfer") << "frmAngChanfro" << "Diametros" << "AngChanfro.bmp";
        QTest::newRow("hob chamfer") << "frmAngChanfro" << "Inv" << "CaracolAngChanfro.bmp";
        QTest::newRow("axis crossing") << "frmAngChanfro" << "jdr" << "AngInterseccao.bmp";
        QTest::newRow("contact width") << "frmLargCont" << "cgc" << "LargCont.jpg";
        QTest::newRow("workpiece width") << "frmLargCont" << "Tempo" << "Largura.jpg";
        QTest::newRow("flank angle of the hob") << "frmAngFlancoCar" << "Des" << "CaracolAngFlanco.bmp";
        QTest::newRow("chamfer start diameter") << "frmDiamCab" << "Des" << "DiamInicioChanfro.bmp";
        QTest::newRow("chamfer start of the mating wheel") << "frmDiamCab" << "Diametros" << "DiamInicioChanfroConj.bmp";
        QTest::newRow("chamfer length") << "frmCompChanf" << "Diametros" << "CompChanfro.bmp";
        QTest::newRow("chamfer start, both wheels") << "frmDiamUtilCab" << "cgc" << "DiamInicioChanfroPar.bmp";
        QTest::newRow("rim and web") << "frmDiamAro" << "ccc" << "DiamAro.bmp";
        QTest::newRow("protuberance angle of the hob") << "frmAngProtub" << "Inv" << "CaracolAngProtub.bmp";
        QTest::newRow("tool tip radii") << "frmRaiosCristas" << "cgc" << "RaioCrista.bmp";
        QTest::newRow("tool tip radius, drawing") << "frmRCrista" << "Des" << "RaioCrista.bmp";
        QTest::newRow("tool tip radius, involutometry") << "frmRCrista" << "Inv" << "RaioCrista.bmp";
        // The dimensions over tips and over roots, of the pair's analysis and of the diameters module.
        QTest::newRow("over tips, analysis") << "frmDimCristas" << "agm" << "DimCristas.bmp";
        QTest::newRow("over tips, diameters") << "frmDimCristas" << "Diametros" << "DimCristas.bmp";
        QTest::newRow("over roots, analysis") << "frmDimRaizes" << "agm" << "DimRaizes.bmp";
        QTest::newRow("over roots, diameters") << "frmDimRaizes" << "Diametros" << "DimRaizes.bmp";
    }

    void definitionPictureShowsInItsDialog()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, modulo);
        QFETCH(QString, picture);
        gModulo = modulo.toStdString();
        gDadosJogo.gTipoTrem = 6;
        gDadosTempo.gDirecaoMesa = 1;
        gDadosDes.gDiamCabDesenho = gGeo.gDiamCabeca1;
        gDadosInv.gTipoPerfilFerr = 9;
        gEstado.gModoDiamCab = 1;  // the chamfer start of "Des"
        gOpcoes.gOpcaoDiametros = 9;  // the tip diameter box: the chamfer start of the mating wheel
        gPerfilRef.gAngChanfro = static_cast<float>(3.141592654 / 4);  // the chamfer angle of the chamfer length
        if (modulo == "agm") {  // the measurements of the pair's analysis up to the tip thickness
            gOpcoes.gOpcaoAGM = 1;
            gGeo.gKMedido = 3;
            gGeo.gDistCentros = 60;
            gGeo.gWk = 15.32f;
            gGeo.gWkMenos1 = 9.42f;
            gGeo.gDimCristas = gGeo.gDiamCabeca1;
            gGeo.gDimCristas2 = gGeo.gDiamCabeca2;
        }
        test::FonteDoPrograma fonte;
        InputDialog* d = test::showDialog(qPrintable(dialog));
        foto(d, dialog + "-" + modulo);
        QLabel* img = d->label("imgExemplo");
        QVERIFY2(img, qPrintable(dialog));
        QVERIFY(img->parentWidget()->isVisible());  // the frame "Definição" or "Exemplo"
        mostraInteira(img, picture);
        const QStringList achados = test::verificaJanela(d);
        QVERIFY2(achados.isEmpty(), qPrintable(achados.join("; ")));  // the frame clear of the other controls
        QVERIFY(env->messages->shown.empty());
    }

    // The application factor: beside each slider position of both machines
    // the torque of its shock class, with the hint of the class under the mouse.
    void shockClassesOfTheApplicationFactor()
    {
        gModulo = "ccc";
        InputDialog* d = test::showDialog("frmFatorAplic");
        foto(d, "frmFatorAplic");
        for (int i = 0; i < 4; ++i)
            for (const char* maquina : {"imaFAMotora", "imaFAMovida"}) {
                mostraInteira(d->label(maquina, i), QString("Choque%1.bmp").arg(i + 1));
                if (QTest::currentTestFailed())
                    return;
            }
        test::passaMouse(d->label("imaFAMotora", 3));
        QTRY_COMPARE(d->label("lblCaracteristicas")->text(), QString::fromUtf8("Características de trabalho: Choques pesados"));
    }

    // The quality dialog of the analysis shows the arrow of "Prévio" that the
    // other input dialogs show, in a glyph the program's font has.
    void previousArrowOfTheAnalysisQuality()
    {
        test::FonteDoPrograma fonte;
        gModulo = "agm";
        gDadosProjeto[145] = "7";
        const QPushButton* base = test::showDialog("frmQualidade")->previousButton();
        const QString seta = base->text();
        Window* w = test::showActive("frmQualidAGM");
        QVERIFY(w);
        foto(w, "frmQualidAGM");
        QPushButton* previo = w->button("cmdPrevio");
        QVERIFY(!seta.isEmpty() || !base->icon().isNull());
        QCOMPARE(previo->text(), seta);
        QCOMPARE(previo->icon().isNull(), base->icon().isNull());
        QCOMPARE(previo->toolTip(), base->toolTip());
        for (const QChar c : seta)
            QVERIFY2(previo->fontMetrics().inFont(c), "the arrow's glyph is in the font");
        QVERIFY(previo->isEnabled());
    }

    // The analysis configuration: a picture beside each option of "Opções"
    // and "Sistema"; a click on it selects its option.
    void optionsOfTheAnalysisConfiguration()
    {
        gModulo = "agm";
        gPastas.gSetupAGM = {"1", "0", "0", "2", "1", "0", "0"};
        Window* w = test::showActive("frmAGMFuncao");
        QVERIFY(w);
        foto(w, "frmAGMFuncao");
        const char* const figuras[2][2] = {{"AGMUmaRoda.bmp", "AGMAmbasRodas.bmp"},
                                           {"AGMModulo.bmp", "AGMDiametralPitch.bmp"}};
        for (int i = 0; i < 2; ++i) {
            mostraInteira(w->label("imgAGMFuncao", i), figuras[0][i]);
            mostraInteira(w->label("imgAGMSistema", i), figuras[1][i]);
        }
        test::clica(w->label("imgAGMFuncao", 0));
        QVERIFY(w->option("optAGMFuncao", 0)->isChecked());
        test::clica(w->label("imgAGMSistema", 1));
        QVERIFY(w->option("optSistema", 1)->isChecked());
    }

    // The complete geometry's configuration: a picture beside each function
    // and each transmission type, and the two systems shown by their pictures
    // alone; a click on a picture selects its option.
    void optionsOfTheCompleteGeometryConfiguration()
    {
        gModulo = "cgc";
        gPastas.gSetupCGC = {"2", "0", "0", "2", "1", "0", "4", "0"};
        Window* w = test::showActive("frmCGCFuncao");
        QVERIFY(w);
        foto(w, "frmCGCFuncao");
        for (int i = 0; i < 4; ++i)
            mostraInteira(w->label("imgCGCFuncao", i), QString("CGCFuncao%1.bmp").arg(i));
        for (int i = 0; i < 3; ++i)
            mostraInteira(w->label("Image1", i), QString("CGCTipo%1.bmp").arg(i));
        const char* const sistemas[] = {"CGCPar.bmp", "CGCCremalheira.bmp"};
        for (int i = 0; i < 2; ++i) {
            const QImage file(QString::fromStdString(gPastas.gPastaImagens) + "/" + sistemas[i]);
            QVERIFY2(!file.isNull(), sistemas[i]);
            const QRadioButton* o = w->option("optCrema", i);
            QCOMPARE(o->text(), QString());
            QCOMPARE(o->iconSize(), file.size());
            QCOMPARE(o->icon().pixmap(file.size()).toImage().convertToFormat(QImage::Format_RGB32),
                     file.convertToFormat(QImage::Format_RGB32));
            QVERIFY(!o->toolTip().isEmpty());
        }
        test::clica(w->label("imgCGCFuncao", 3));
        QVERIFY(w->option("optCGCFuncao", 3)->isChecked());
        test::clica(w->label("Image1", 2));
        QVERIFY(w->option("optTipo", 2)->isChecked());
    }

    // The angle menu: the picture of each row's angle; a click on it selects the row.
    void rowsOfTheAngleMenu()
    {
        gModulo = "Angulos";
        Window* w = test::showActive("frmAngFuncao");
        QVERIFY(w);
        foto(w, "frmAngFuncao");
        for (int i = 0; i < 9; ++i)
            mostraInteira(w->label("Image1", i), QString("AngOpcao%1.bmp").arg(i));
        test::clica(w->label("Image1", 5));
        QVERIFY(w->option("optAngOpcoes", 5)->isChecked());
    }
};

ZARV_WINDOW_TEST(Pictures, PicturesTest);

#include "tst_Pictures.moc"
