/*
 * Drives the colour dialog's form. The palette, planes, bars, fields and sliders all feed one new
 * colour through setNewColor. setNewColor masks the colour to 24 bits, rewrites every other group
 * of controls from it, refreshes the result text and previews, and records it in the history
 * unless navigating. The m_guards bit mask blocks re-entry from controls while they are being
 * rewritten, and the group that caused a change is skipped so it keeps what the user entered.
 * Field edits come back through rebuildFrom, which converts one model's values to RGB.
 * TColorPickDialog keeps one process-wide form, prepares it for each showing and copies the colour
 * and notation back only on OK.
 */
#include "dialogs/ColorDialog.h"

#include "color/ColorModels.h"
#include "dialogs/color/ColorBar.h"
#include "dialogs/color/ColorField.h"
#include "dialogs/color/ColorPlane.h"
#include "dialogs/color/ColorPreview.h"
#include "dialogs/color/HexaPalette.h"
#include "settings/Language.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace {

// Indexes into m_fields, in the same order as the layout's field definitions; each model's fields
// are consecutive, so a group can be named by its first index and a count.
enum FieldIndex
{
    fH,
    fS,
    fL,
    fH_,
    fS_,
    fB_,
    fCIEL,
    fCIEa,
    fCIEb,
    fLabL,
    fLabC,
    fLabH,
    fC,
    fM,
    fY,
    fK,
    fR,
    fG,
    fB,
    fHex,
};

// The largest chroma of an sRGB colour, which the chroma field shows as 100.
constexpr double ChromaScale = 181.01933598375616624;

// Rounds half away from zero, so 49.5 becomes 50 and -0.5 becomes -1.
int rounded(double value)
{
    return int(std::lround(value));
}

// Maps a result combo row to its notation in the row order RGB, Dec, Hex, C++, Pascal; a row
// outside 0..4, such as -1 when nothing is selected, falls back to Hex.
TStrFormat formatOfItem(int index)
{
    static constexpr TStrFormat formats[] = {TStrFormat::sfRGB, TStrFormat::sfDec,
                                             TStrFormat::sfHex, TStrFormat::sfC,
                                             TStrFormat::sfPascal};
    return index >= 0 && index < 5 ? formats[index] : TStrFormat::sfHex;
}

// Inverse of formatOfItem; any notation without a row of its own selects the Hex row, 2.
int itemOfFormat(TStrFormat format)
{
    switch (format) {
    case TStrFormat::sfRGB:
        return 0;
    case TStrFormat::sfDec:
        return 1;
    case TStrFormat::sfC:
        return 3;
    case TStrFormat::sfPascal:
        return 4;
    default:
        return 2;
    }
}

} // namespace

// The controls must exist before they are connected; the names list starts in the default
// m_namesLanguage, and the history buttons are set from the history as it stands.
TColorPick::TColorPick(QWidget *parent) : QDialog(parent)
{
    buildControls();
    connectControls();
    fillNames(m_namesLanguage, false);
    updateHistoryButtons();
}

void TColorPick::connectControls()
{
    connect(m_hexa, &THexaPalette::picked, this,
            [this](TColor color) { setNewColor(color, HexaGroup); });
    // The bar's 0..1 value becomes a 0..100 intensity for the palette, so 0.37 gives 37; the new
    // colour itself is not changed.
    connect(m_intensity, &TColorBar::valueChanged, this,
            [this](double value) { m_hexa->setIntensity(rounded(value * 100)); });
    // The lightness bar is repainted first because its gradient is drawn from this plane's hue and
    // saturation. The pickers are passed as edited, so they keep the exact point picked rather
    // than one recomputed from the 24-bit colour.
    connect(m_hsField, &TColorPlane::picked, this, [this](double h, double s) {
        m_lightness->update();
        setNewColor(hslToRgb({h, s, m_lightness->value()}), HslPickers);
    });
    connect(m_lightness, &TColorBar::valueChanged, this, [this](double l) {
        setNewColor(hslToRgb({m_hsField->hue(), m_hsField->saturation(), l}), HslPickers);
    });
    // Same as the HSL pair above, with the circle and the value bar in HSV.
    connect(m_hsCircle, &TColorPlane::picked, this, [this](double h, double s) {
        m_valueBar->update();
        setNewColor(hsvToRgb({h, s, m_valueBar->value()}), HsvPickers);
    });
    connect(m_valueBar, &TColorBar::valueChanged, this, [this](double v) {
        setNewColor(hsvToRgb({m_hsCircle->hue(), m_hsCircle->saturation(), v}), HsvPickers);
    });
    for (QSlider *bar : m_bars) {
        // Rewriting the bars in rewriteGroups changes their values and fires this signal; the
        // guard, fully set during that rewrite, stops it from starting a second change.
        connect(bar, &QSlider::valueChanged, this, [this] {
            if (!(m_guards & RgbBars))
                setNewColor(makeColor(m_bars[0]->value(), m_bars[1]->value(), m_bars[2]->value()),
                            RgbBars);
        });
    }
    // The first index and count of each field group in FieldIndex order, with the group bit that
    // rebuildFrom converts from.
    const struct
    {
        int first;
        int count;
        Group group;
    } fieldGroups[] = {{fH, 3, HslFields},    {fH_, 3, HsvFields}, {fCIEL, 3, LabFields},
                       {fLabL, 3, LchFields}, {fC, 4, CmykFields}, {fR, 3, RgbFields},
                       {fHex, 1, HexField}};
    for (const auto &group : fieldGroups) {
        for (int i = group.first; i < group.first + group.count; ++i)
            connect(m_fields[i], &TColorField::edited, this,
                    [this, g = group.group] { rebuildFrom(g); });
    }

    // Tools 0 to 4 act on click, in the button order of the layout. Tool 5, the pipette, goes
    // through the event filter instead, since it samples while its button is held.
    const std::function<void()> tools[5] = {[this] { resetHexa(); }, [this] { lighter(); },
                                            [this] { darker(); }, [this] { invert(); },
                                            [this] { grayscale(); }};
    for (int i = 0; i < 5; ++i)
        connect(m_tools[i], &QToolButton::clicked, this, tools[i]);
    m_tools[5]->installEventFilter(this);
    connect(m_historyButtons[0], &QToolButton::clicked, this, &TColorPick::undoToBeginning);
    connect(m_historyButtons[1], &QToolButton::clicked, this, &TColorPick::undo);
    connect(m_historyButtons[2], &QToolButton::clicked, this, &TColorPick::redo);
    connect(m_historyButtons[3], &QToolButton::clicked, this, &TColorPick::redoToEnd);
    connect(m_names, &QComboBox::activated, this, &TColorPick::chooseNamedColor);
    connect(m_findName, &QToolButton::clicked, this, &TColorPick::findNearestName);
    connect(m_namesRus, &QToolButton::clicked, this, &TColorPick::switchNamesLanguage);
    connect(m_namesEng, &QToolButton::clicked, this, &TColorPick::switchNamesLanguage);
    // Changing the notation only rewrites the result text; it neither changes the colour nor
    // records history.
    connect(m_resultFormat, &QComboBox::currentIndexChanged, this,
            [this] { m_result->setText(resultText()); });
    connect(m_copy, &QToolButton::clicked, this, &TColorPick::copyResult);
    connect(m_webSafe, &QPushButton::clicked, this, &TColorPick::webSafe);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The history is cleared and m_navigating reset before the colour is set, so setNewColor records
// the starting colour as the first entry. retranslate comes first because the preview hints are
// built from the label texts. Both the new and the current colour start as the given colour masked
// to 24 bits.
void TColorPick::prepare(TColor color, TStrFormat format, int language)
{
    m_language = language;
    retranslate();
    fillNames(language == 0 ? TColorNamesLanguage::Russian : TColorNamesLanguage::English, false);
    m_history.clear();
    m_navigating = false;
    m_currentColor = color & 0xFFFFFF;
    m_resultFormat->setCurrentIndex(itemOfFormat(format));
    setNewColor(m_currentColor);
    updatePreviewHints();
}

TStrFormat TColorPick::resultFormat() const
{
    return formatOfItem(m_resultFormat->currentIndex());
}

QString TColorPick::resultText() const
{
    return ::ColorText(m_newColor, resultFormat());
}

// editedGroups holds the bits of the controls that produced the colour; those controls are not
// rewritten. The mask keeps only the low 24 bits, so higher bits never reach the controls, the
// result or the history.
void TColorPick::setNewColor(TColor color, unsigned editedGroups)
{
    m_newColor = color & 0xFFFFFF;
    // Every guard is set while the controls are rewritten, so that their change signals do not
    // come back here; the groups already guarded, or being edited, are left as they are.
    const unsigned saved = m_guards;
    m_guards = ~0u;
    rewriteGroups(saved | editedGroups);
    m_guards = saved;
    m_result->setText(resultText());
    // While m_navigating is set, the colour is shown without being recorded and the history
    // buttons are left unchanged.
    if (!m_navigating) {
        m_history.record(m_newColor);
        updateHistoryButtons();
    }
    updatePreviewHints();
}

// skip is a mask of Group bits, and each group whose bit is clear is set from m_newColor. Hues are
// rounded and then taken modulo 360, so 359.6 shows as 0. Percentages are fractions times 100, so
// a saturation of 0.456 shows as 46.
void TColorPick::rewriteGroups(unsigned skip)
{
    const TColor c = m_newColor;
    if (!(skip & HexaGroup))
        m_hexa->setColor(c);
    if (!(skip & HslPickers)) {
        const RHsl hsl = rgbToHsl(c);
        m_hsField->setHueSaturation(hsl.hue, hsl.saturation);
        m_lightness->setValue(hsl.lightness);
        m_lightness->update();
    }
    if (!(skip & HsvPickers)) {
        const RHsv hsv = rgbToHsv(c);
        m_hsCircle->setHueSaturation(hsv.hue, hsv.saturation);
        m_valueBar->setValue(hsv.value);
        m_valueBar->update();
    }
    if (!(skip & HslFields)) {
        const RHsl hsl = rgbToHsl(c);
        m_fields[fH]->showValue(rounded(hsl.hue) % 360);
        m_fields[fS]->showValue(rounded(hsl.saturation * 100));
        m_fields[fL]->showValue(rounded(hsl.lightness * 100));
    }
    if (!(skip & HsvFields)) {
        const RHsv hsv = rgbToHsv(c);
        m_fields[fH_]->showValue(rounded(hsv.hue) % 360);
        m_fields[fS_]->showValue(rounded(hsv.saturation * 100));
        m_fields[fB_]->showValue(rounded(hsv.value * 100));
    }
    // Computed outside the Lab check because the LCH fields are derived from it too.
    const RLab lab = rgbToLab(c);
    if (!(skip & LabFields)) {
        m_fields[fCIEL]->showValue(rounded(lab.l));
        // Clamped to the -128..127 range the a* and b* fields are made with.
        m_fields[fCIEa]->showValue(std::clamp(rounded(lab.a), -128, 127));
        m_fields[fCIEb]->showValue(std::clamp(rounded(lab.b), -128, 127));
    }
    if (!(skip & LchFields)) {
        const RLch lch = labToLch(lab);
        m_fields[fLabL]->showValue(rounded(lch.l));
        // Chroma is shown as a percentage of ChromaScale and capped at 100; a chroma of 90.5 gives
        // 90.5 * 100 / 181.02, about 49.99, shown as 50.
        m_fields[fLabC]->showValue(std::min(100, rounded(lch.chroma * 100 / ChromaScale)));
        m_fields[fLabH]->showValue(rounded(lch.hue) % 360);
    }
    if (!(skip & CmykFields)) {
        const RCmyk cmyk = rgbToCmyk(c);
        m_fields[fC]->showValue(rounded(cmyk.cyan));
        m_fields[fM]->showValue(rounded(cmyk.magenta));
        m_fields[fY]->showValue(rounded(cmyk.yellow));
        m_fields[fK]->showValue(rounded(cmyk.black));
    }
    if (!(skip & RgbFields)) {
        m_fields[fR]->showValue(colorRed(c));
        m_fields[fG]->showValue(colorGreen(c));
        m_fields[fB]->showValue(colorBlue(c));
    }
    if (!(skip & RgbBars)) {
        m_bars[0]->setValue(colorRed(c));
        m_bars[1]->setValue(colorGreen(c));
        m_bars[2]->setValue(colorBlue(c));
    }
    if (!(skip & HexField))
        m_fields[fHex]->showText(colorHexDigits(c));
}

// A field's group gives the colour; the group itself keeps what the user typed.
void TColorPick::rebuildFrom(unsigned group)
{
    const auto v = [this](int field) { return m_fields[field]->value(); };
    TColor color = m_newColor;
    // group must be a single Group bit. A mask of several bits, or a group without fields such as
    // HslPickers, matches no case and leaves the colour unchanged. Percent fields go back to
    // fractions, so H 120, S 50, L 25 give hslToRgb({120, 0.5, 0.25}); the LCH chroma percentage
    // is scaled back by ChromaScale.
    switch (group) {
    case HslFields:
        color = hslToRgb({double(v(fH)), v(fS) / 100.0, v(fL) / 100.0});
        break;
    case HsvFields:
        color = hsvToRgb({double(v(fH_)), v(fS_) / 100.0, v(fB_) / 100.0});
        break;
    case LabFields:
        color = labToRgb({double(v(fCIEL)), double(v(fCIEa)), double(v(fCIEb))});
        break;
    case LchFields:
        color = labToRgb(
            lchToLab({double(v(fLabL)), v(fLabC) * ChromaScale / 100.0, double(v(fLabH))}));
        break;
    case CmykFields:
        color = cmykToRgb({double(v(fC)), double(v(fM)), double(v(fY)), double(v(fK))});
        break;
    case RgbFields:
        color = makeColor(v(fR), v(fG), v(fB));
        break;
    case HexField:
        color = hexFieldColor(m_fields[fHex]->text());
        break;
    default:
        return;
    }
    // Passing the group as edited keeps the typed values, so an H of 360 stays 360 in its field
    // rather than being rewritten as 0.
    setNewColor(color, group);
}

void TColorPick::updatePreviewHints()
{
    // The previews and their hints pair the new colour with the colour the form was prepared with;
    // the hints take the label texts, so they follow retranslate.
    m_preview->setColors(m_newColor, m_currentColor);
    m_preview->setHints(m_newLabel->text() + QStringLiteral(": #") + colorHexDigits(m_newColor),
                        m_currentLabel->text() + QStringLiteral(": #") +
                            colorHexDigits(m_currentColor));
}

QString TColorPickDialog::ColorText() const
{
    return ::ColorText(Color, OutFormat);
}

// Made without a parent and deleted once the application is about to quit; QPointer is then null,
// so a later call makes a new form instead of returning a deleted one.
TColorPick &TColorPickDialog::form()
{
    static QPointer<TColorPick> instance;
    if (!instance) {
        instance = new TColorPick;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, instance, &QObject::deleteLater);
    }
    return *instance;
}

bool TColorPickDialog::Execute(int language, const TRun &run)
{
    TColorPick &pick = form();
    // Centres the form over the active window, unless the form itself is that window.
    if (QWidget *window = QApplication::activeWindow(); window && window != &pick)
        pick.move(window->geometry().center() - pick.rect().center());
    pick.prepare(Color, OutFormat, language);
    // A run callback replaces exec and supplies the result code.
    const int result = run ? run(pick) : pick.exec();
    // A run callback may return without closing the form, so a still visible form is rejected
    // here; Color and OutFormat keep their input values.
    if (result != QDialog::Accepted) {
        if (pick.isVisible())
            pick.reject();
        return false;
    }
    Color = pick.newColor();
    OutFormat = pick.resultFormat();
    return true;
}
