// The colour dialog's controls: their making, placing and texts.
#include "dialogs/ColorDialog.h"

#include "color/ColorModels.h"
#include "dialogs/color/ColorBar.h"
#include "dialogs/color/ColorField.h"
#include "dialogs/color/ColorPlane.h"
#include "dialogs/color/ColorPreview.h"
#include "dialogs/color/HexaPalette.h"
#include "settings/Language.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One field's object name for tests, row label, accepted range and tooltip hint; the array below
// follows the FieldIndex order the dialog code indexes m_fields by.
struct RFieldDefinition
{
    const char *name;
    const char *label;
    // Handed to the field when it is made; the hex entry alone sets a third member, true.
    RColorFieldRange range;
    const char *hint;
};

// Model names, field labels and hints read the same in both languages.
constexpr RFieldDefinition fieldDefinitions[20] = {
    {"elH", "H", {0, 360}, "Hue, deg"},
    {"elS", "S", {0, 100}, "Saturation, %"},
    {"elL", "L", {0, 100}, "Lightness, %"},
    {"elH_", "H", {0, 360}, "Hue, deg"},
    {"elS_", "S", {0, 100}, "Saturation, %"},
    {"elB_", "B", {0, 100}, "Brightness, %"},
    {"elCIEL", "L*", {0, 100}, "CIE Lightness, %"},
    {"elCIEa", "a*", {-128, 127}, "CIE a-axis, -128..127"},
    {"elCIEb", "b*", {-128, 127}, "CIE b-axis, -128..127"},
    {"elLabL", "L", {0, 100}, "Lightness, %"},
    {"elLabC", "C", {0, 100}, "Chroma, %"},
    {"elLabH", "H", {0, 360}, "Hue, deg"},
    {"elC", "C", {0, 100}, "Cyan, %"},
    {"elM", "M", {0, 100}, "Magenta, %"},
    {"elY", "Y", {0, 100}, "Yellow, %"},
    {"elK", "K", {0, 100}, "BlacK, %"},
    {"eR", "R", {0, 255}, "Red, 0..255"},
    {"eG", "G", {0, 255}, "Green, 0..255"},
    {"eB", "B", {0, 255}, "Blue, 0..255"},
    {"elHex", "#", {0, 0xFFFFFF, true}, "Hex, 0..FFFFFF"},
};

// A group box of consecutive fields: its title, the first field index and the count, and the box's
// cell in the fields column grid.
struct RFieldGroup
{
    const char *title;
    int first;
    int count;
    int row;
    int column;
};

// Indices 0, 3, 6, 9 and 12 start HSL, HSB, L*a*b*, LCH and CMYK. The boxes fill rows 0 to 2, two
// to a row, leaving row 3 for the RGB box built by hand.
constexpr RFieldGroup fieldGroups[] = {
    {"HSL", 0, 3, 0, 0}, {"HSB", 3, 3, 0, 1},   {"CIE L*a*b*", 6, 3, 1, 0},
    {"LCH", 9, 3, 1, 1}, {"CMYK", 12, 4, 2, 0},
};

// Makes the 30 by 26 glyph button used for the tools, history, names and copy; its object name is
// how tests find it.
QToolButton *toolButton(const char *name, const QString &glyph, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(glyph);
    button->setFixedSize(30, 26);
    return button;
}

} // namespace

// Must run before connectControls and retranslate, which use the pointers it fills. The tools
// column gets stretch 1, so it takes any spare width of the fixed-size dialog.
void TColorPick::buildControls()
{
    setObjectName(QStringLiteral("TColorPick"));
    setFixedSize(725, 449);
    auto *columns = new QHBoxLayout(this);
    columns->addWidget(buildPickers());
    columns->addWidget(buildFields());
    columns->addWidget(buildTools(), 1);
}

QWidget *TColorPick::buildPickers()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(column);
    m_pages->setObjectName(QStringLiteral("pcScheme"));
    m_pages->setFixedSize(290, 320);

    // Puts a picker and its bar side by side on a new tab page. Both are first made with the
    // dialog as parent and reparented here, with the picker taking the spare width.
    const auto page = [this](const char *name, const char *caption, QWidget *picker,
                             TColorBar *bar) {
        auto *widget = new QWidget(m_pages);
        widget->setObjectName(QString::fromLatin1(name));
        auto *row = new QHBoxLayout(widget);
        picker->setParent(widget);
        bar->setParent(widget);
        row->addWidget(picker, 1);
        row->addWidget(bar);
        m_pages->addTab(widget, QString::fromLatin1(caption));
    };
    m_hexa = new THexaPalette(this);
    m_hexa->setObjectName(QStringLiteral("HexaColorPicker"));
    m_intensity = new TColorBar(this);
    m_intensity->setObjectName(QStringLiteral("IntensityBar"));
    // A grey ramp: v 0.5 gives int(127.5) = 127 on all three channels.
    m_intensity->setGradient(
        [](double v) { return makeColor(int(v * 255), int(v * 255), int(v * 255)); });
    page("tsHexaColor", "Hexa Color", m_hexa, m_intensity);

    m_hsField = new TColorPlane(TColorPlane::Shape::Field, this);
    m_hsField->setObjectName(QStringLiteral("HSColorPicker"));
    m_lightness = new TColorBar(this);
    m_lightness->setObjectName(QStringLiteral("LColorPicker"));
    // Reads the plane's current hue and saturation each time it is evaluated, which is why a pick
    // on the plane calls update on this bar.
    m_lightness->setGradient([this](double v) {
        return hslToRgb({m_hsField->hue(), m_hsField->saturation(), v});
    });
    page("tsHSLColor", "HSL Color", m_hsField, m_lightness);

    m_hsCircle = new TColorPlane(TColorPlane::Shape::Circle, this);
    m_hsCircle->setObjectName(QStringLiteral("HSVColorPicker"));
    m_valueBar = new TColorBar(this);
    m_valueBar->setObjectName(QStringLiteral("VColorPicker"));
    m_valueBar->setGradient([this](double v) {
        return hsvToRgb({m_hsCircle->hue(), m_hsCircle->saturation(), v});
    });
    page("tsHSVColor", "HSB Color", m_hsCircle, m_valueBar);
    layout->addWidget(m_pages);

    auto *labels = new QHBoxLayout;
    m_newLabel = new QLabel(column);
    m_newLabel->setObjectName(QStringLiteral("lNewColor"));
    m_currentLabel = new QLabel(column);
    m_currentLabel->setObjectName(QStringLiteral("lCurrentColor"));
    m_currentLabel->setAlignment(Qt::AlignRight);
    labels->addWidget(m_newLabel);
    labels->addWidget(m_currentLabel);
    layout->addLayout(labels);
    m_preview = new TColorPreview(column);
    m_preview->setObjectName(QStringLiteral("mbColorPreview"));
    m_preview->setFixedHeight(70);
    layout->addWidget(m_preview);
    // The stretch keeps the tabs, labels and preview at the top of the column.
    layout->addStretch();
    return column;
}

QWidget *TColorPick::buildFields()
{
    auto *column = new QWidget(this);
    auto *layout = new QGridLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    // All twenty fields are made first, with their ranges and hints, so the model boxes and the
    // RGB box can then reparent them by index.
    for (int i = 0; i < 20; ++i) {
        const RFieldDefinition &definition = fieldDefinitions[i];
        m_fields[i] =
            new TColorField(definition.range, QString::fromLatin1(definition.hint), column);
        m_fields[i]->setObjectName(QString::fromLatin1(definition.name));
    }
    // The five models in boxes two by two, then RGB with its bars and the hex field.
    for (const RFieldGroup &group : fieldGroups) {
        auto *box = new QGroupBox(QString::fromLatin1(group.title), column);
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(6, 2, 6, 2);
        grid->setVerticalSpacing(1);
        // Field k of the group takes row k, with its label in column 0 and the field in column 1.
        for (int k = 0; k < group.count; ++k) {
            const int index = group.first + k;
            grid->addWidget(new QLabel(QString::fromLatin1(fieldDefinitions[index].label), box), k,
                            0);
            m_fields[index]->setParent(box);
            grid->addWidget(m_fields[index], k, 1);
        }
        layout->addWidget(box, group.row, group.column);
    }
    auto *rgb = new QGroupBox(QStringLiteral("RGB"), column);
    auto *grid = new QGridLayout(rgb);
    grid->setContentsMargins(6, 2, 6, 2);
    // Fields 16 to 18 are R, G and B. Each row adds a slider named tb plus the letter, so k = 0
    // gives tbR, covering 0..255 like its field.
    for (int k = 0; k < 3; ++k) {
        grid->addWidget(new QLabel(QString::fromLatin1(fieldDefinitions[16 + k].label), rgb), k, 0);
        m_fields[16 + k]->setParent(rgb);
        grid->addWidget(m_fields[16 + k], k, 1);
        m_bars[k] = new QSlider(Qt::Horizontal, rgb);
        m_bars[k]->setObjectName(QStringLiteral("tb%1").arg(QLatin1Char("RGB"[k])));
        m_bars[k]->setRange(0, 255);
        m_bars[k]->setPageStep(15);
        m_bars[k]->setFixedWidth(110);
        grid->addWidget(m_bars[k], k, 2);
    }
    grid->addWidget(new QLabel(QStringLiteral("#"), rgb), 3, 0);
    m_fields[19]->setParent(rgb);
    // The hex field, index 19, takes row 3 and spans the field and slider columns, aligned left.
    grid->addWidget(m_fields[19], 3, 1, 1, 2, Qt::AlignLeft);
    // The RGB box spans both columns under the five model boxes; the stretch on row 4 pushes all
    // the boxes to the top.
    layout->addWidget(rgb, 3, 0, 1, 2);
    layout->setRowStretch(4, 1);
    return column;
}

QWidget *TColorPick::buildTools()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *tools = new QHBoxLayout;
    // The order must match the actions connected in connectControls and the hints in retranslate;
    // index 5, the pipette, is the one handled by the event filter.
    const char *toolNames[6] = {"sbHexaReset", "sbLighter",   "sbDarker",
                                "sbInvers",    "sbGrayscale", "sbPipetka"};
    const char16_t *toolGlyphs[6] = {u"⬡", u"☀", u"☾", u"◐", u"▒", u"⊕"};
    for (int i = 0; i < 6; ++i) {
        m_tools[i] = toolButton(toolNames[i], QString::fromUtf16(toolGlyphs[i]), column);
        tools->addWidget(m_tools[i]);
    }
    tools->addStretch();
    layout->addLayout(tools);

    auto *historyRow = new QHBoxLayout;
    // Connected in this order to undoToBeginning, undo, redo and redoToEnd.
    const char *historyNames[4] = {"sbUndoBegin", "sbUndo", "sbRedo", "sbRedoEnd"};
    const char16_t *historyGlyphs[4] = {u"«", u"‹", u"›", u"»"};
    for (int i = 0; i < 4; ++i) {
        m_historyButtons[i] =
            toolButton(historyNames[i], QString::fromUtf16(historyGlyphs[i]), column);
        historyRow->addWidget(m_historyButtons[i]);
    }
    historyRow->addStretch();
    layout->addLayout(historyRow);

    auto *namesRow = new QHBoxLayout;
    m_names = new QComboBox(column);
    m_names->setObjectName(QStringLiteral("cbNamedColors"));
    m_names->setMaxVisibleItems(12);
    m_names->setMinimumWidth(150);
    namesRow->addWidget(m_names, 1);
    m_findName = toolButton("sbFindColorName", QStringLiteral("≈"), column);
    namesRow->addWidget(m_findName);
    // Both language buttons go to the same switchNamesLanguage slot.
    m_namesRus = toolButton("sbNamedColorRUS", QStringLiteral("RU"), column);
    m_namesEng = toolButton("sbNamedColorENG", QStringLiteral("EN"), column);
    namesRow->addWidget(m_namesRus);
    namesRow->addWidget(m_namesEng);
    layout->addLayout(namesRow);

    auto *resultRow = new QHBoxLayout;
    m_resultLabel = new QLabel(column);
    m_resultLabel->setObjectName(QStringLiteral("lResultFormat"));
    resultRow->addWidget(m_resultLabel);
    m_resultFormat = new QComboBox(column);
    m_resultFormat->setObjectName(QStringLiteral("cbColorResult"));
    // The row order is the one formatOfItem and itemOfFormat map, so reordering these items means
    // changing both.
    m_resultFormat->addItems({QStringLiteral("RGB"), QStringLiteral("Dec"), QStringLiteral("Hex"),
                              QStringLiteral("C++"), QStringLiteral("Pascal")});
    resultRow->addWidget(m_resultFormat);
    layout->addLayout(resultRow);
    auto *resultTextRow = new QHBoxLayout;
    m_result = new QLineEdit(column);
    m_result->setObjectName(QStringLiteral("eColorResult"));
    // Read-only, because the text is always written from the colour and the chosen notation.
    m_result->setReadOnly(true);
    resultTextRow->addWidget(m_result, 1);
    m_copy = toolButton("sbCopy", QString::fromUtf16(u"❐"), column);
    resultTextRow->addWidget(m_copy);
    layout->addLayout(resultTextRow);
    layout->addStretch();

    m_webSafe = new QPushButton(QStringLiteral("Web-Safe"), column);
    m_webSafe->setObjectName(QStringLiteral("bWebSafe"));
    // Only OK is the default button. autoDefault is off on the others, so Enter accepts the dialog
    // even when one of them has focus.
    m_webSafe->setAutoDefault(false);
    layout->addWidget(m_webSafe);
    auto *buttons = new QHBoxLayout;
    m_ok = new QPushButton(column);
    m_ok->setObjectName(QStringLiteral("bOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(column);
    m_cancel->setObjectName(QStringLiteral("bCancel"));
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    return column;
}

// Sets every text that depends on m_language; model names, field labels and field hints are fixed
// at build time and not touched here.
void TColorPick::retranslate()
{
    const auto text = [this](TextId id) { return localized(id, m_language); };
    setWindowTitle(text(TextId::ColorCaption));
    m_ok->setText(text(TextId::ColorOk));
    m_cancel->setText(text(TextId::ColorCancel));
    m_newLabel->setText(text(TextId::ColorNew));
    m_currentLabel->setText(text(TextId::ColorCurrent));
    m_resultLabel->setText(text(TextId::ColorResult));
    const TextId toolHints[6] = {TextId::ColorHexaReset, TextId::ColorLighter,
                                 TextId::ColorDarker,    TextId::ColorInvers,
                                 TextId::ColorGrayscale, TextId::ColorPipette};
    for (int i = 0; i < 6; ++i)
        m_tools[i]->setToolTip(text(toolHints[i]));
    // Runs after the loop, so that when no pipette is available its general hint is replaced by
    // the unavailable one.
    if (!pipetteAvailable())
        m_tools[5]->setToolTip(text(TextId::ColorPipetteUnavailable));
    const TextId historyHints[4] = {TextId::ColorUndoBegin, TextId::ColorUndo, TextId::ColorRedo,
                                    TextId::ColorRedoEnd};
    for (int i = 0; i < 4; ++i)
        m_historyButtons[i]->setToolTip(text(historyHints[i]));
    m_findName->setToolTip(text(TextId::ColorFindName));
    m_copy->setToolTip(text(TextId::ColorCopy));
}
