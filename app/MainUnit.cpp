#include "MainUnit.h"

#include "AboutUnit.h"
#include "CommitEdit.h"
#include "ConeControls.h"
#include "ConeCalculate.h"
#include "ConeTypes.h"
#include "Preview3D.h"
#include "ModalSeam.h"
#include "MyAppData.h"
#include "PanelLayout.h"
#include "StyleBook.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

TMainForm *MainForm = nullptr;

namespace {

constexpr int ClientWidth = 638;
constexpr int ClientHeight = 510;
constexpr int InputPanelWidth = 151;
constexpr int TabHeight = 35;
constexpr int StatusBarHeight = 22;

const QColor PanelBrown(0xA5, 0x2A, 0x2A);
const QColor PanelBlue(0x00, 0x00, 0xFF);

QLabel *makeLabel(const QString &text, QWidget *parent, const QString &name = {})
{
    auto *label = new QLabel(text, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// Heading sizes are in device-independent pixels.
QLabel *makeHeading(const QString &text, int pixelSize, QWidget *parent)
{
    QLabel *label = makeLabel(text, parent);
    // In a narrow window a heading wraps rather than being cut off.
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

QFrame *makeRule(QWidget *parent)
{
    auto *rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    return rule;
}

// A numeric edit with the name and field number of its row.
TCommitEdit *makeEdit(ConeControl control, QWidget *parent)
{
    auto *edit = new TCommitEdit(parent);
    edit->setObjectName(controlName(control));
    edit->setTag(controlRow(control).tag);
    return edit;
}

QSpinBox *makeSpin(const QString &name, int minimum, int maximum, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    // The coloured panels write white text; the box keeps the application's
    // text colours, or its arrows would be white on its white buttons.
    QPalette pal = spin->palette();
    const QPalette plain = QGuiApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            pal.setColor(group, role, plain.color(group, role));
    spin->setPalette(pal);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(1);
    spin->setValue(minimum);
    // Typing into the box changes its value on commit only.
    spin->setKeyboardTracking(false);
    return spin;
}

QPushButton *makeButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// A coloured result panel, never lower than height; it grows where a narrow
// window gives its contents more rows (TPanelLayout).
QFrame *makePanel(const QString &name, const QColor &color, int height, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setMinimumHeight(height);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(pal);
    return panel;
}

TPanelLayout *panelLayout(QFrame *panel) { return new TPanelLayout(panel, QMargins(6, 2, 6, 2), 4, 1); }

// A numeric edit of a result panel shows a value of eight characters whole
// ("120.0625").
void showWholeNumbers(QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    // The text, the edit's own margins on either side of it and the cursor.
    const QMargins margins = edit->textMargins();
    const int text = edit->fontMetrics().horizontalAdvance(QStringLiteral("000.0000")) + 2 * 2 + 1 +
                     margins.left() + margins.right();
    const QSize size = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                       QSize(text, edit->fontMetrics().height()), edit);
    edit->setMinimumWidth(std::min(size.width(), edit->maximumWidth()));
}

} // namespace

TMainForm::TMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("MainForm"));
    buildMenus();

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setCentralWidget(central);

    buildInputPanel();
    row->addWidget(InputScrollBox);
    buildTabs();
    row->addWidget(TabControl1, 1);
    // The window may be made as small as 410 by 410 (FormResize); the tabs'
    // contents are then cut off rather than holding the window wider.
    TabControl1->setMinimumSize(1, 1);
    buildStatusBar();
    connectHandlers();

    StyleBookMac = new TStyleBook(this);
    StyleBookMac->setObjectName(QStringLiteral("StyleBookMac"));

    // Every tab is laid out, shown or not (see layoutHiddenTabs).
    if (auto *stack = TabControl1->findChild<QStackedWidget *>())
        stack->installEventFilter(this);
    for (int i = 0; i < TabControl1->count(); ++i)
        TabControl1->widget(i)->installEventFilter(this);

    setWindowTitle(QStringLiteral("Quenlar by Ombrix Software"));
    // The client area below the menu bar is 638 by 510, centred on the screen.
    resize(storedWindowSize());
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

TMainForm::~TMainForm()
{
    // QWidget's destructor closes the window, which takes the focus from
    // the edit or spin box that holds it and so commits what was typed
    // there: by then this window's handlers are gone, so nothing reaches
    // them any more.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    // The dialog goes before the printer it works on.
    delete PrintDialog1;
    PrintDialog1 = nullptr;
    if (MainForm == this)
        MainForm = nullptr;
}

QPrintDialog *TMainForm::printDialog()
{
    // Made on first use: finding the system's printers takes a while, which
    // the program's start does not wait for.
    if (!PrintDialog1) {
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        PrintDialog1 = new QPrintDialog(FPrinter.get(), this);
        PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return PrintDialog1;
}

void TMainForm::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto item = [this](QMenu *menu, const QString &name, const QString &caption,
                       const QKeySequence &shortcut) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        // The window owns the action so that it is found by name.
        action->setParent(this);
        return action;
    };
    // The command key of the original platform is Ctrl here. Each menu
    // opens from the keyboard with Alt and its first letter, underlined.
    FileMenu = bar->addMenu(QStringLiteral("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    MenuSaveDefinition = item(FileMenu, "MenuSaveDefinition", "Save Definition", QKeySequence(Qt::CTRL | Qt::Key_S));
    MenuLoadDefinition = item(FileMenu, "MenuLoadDefinition", "Load Definition", QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuSave3DCAD = item(FileMenu, "MenuSave3DCAD", "Save 3D CAD", {});
    MenuPrintToPDF = item(FileMenu, "MenuPrintToPDF", "Save Flat Pattern PDF", QKeySequence(Qt::CTRL | Qt::Key_P));
    MenuSaveFlatCAD = item(FileMenu, "MenuSaveFlatCAD", "Save Flat Pattern CAD", {});
    MenuPrintCover = item(FileMenu, "MenuPrintCover", "Print Data Sheet", {});
    SettingsItem = item(FileMenu, "SettingsItem", "Settings", {});
    MenuExit = item(FileMenu, "MenuExit", "Quit", QKeySequence(Qt::CTRL | Qt::Key_Q));

    ViewMenu = bar->addMenu(QStringLiteral("&View"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    CalculateMenu = item(ViewMenu, "CalculateMenu", "Calculate", QKeySequence(Qt::Key_F2));
    ResetViewMenu = item(ViewMenu, "ResetViewMenu", "Reset View", {});
    TopViewMenu = item(ViewMenu, "TopViewMenu", "Top View", {});
    FrontViewMenu = item(ViewMenu, "FrontViewMenu", "Front View", {});
    ClearMenu = item(ViewMenu, "ClearMenu", "Clear Data", {});

    HelpMenu = bar->addMenu(QStringLiteral("&Help"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    MenuHelp = item(HelpMenu, "MenuHelp", "Index", QKeySequence(Qt::CTRL | Qt::Key_H));
    MenuAbout = item(HelpMenu, "MenuAbout", "About", {});
}

void TMainForm::buildInputPanel()
{
    InputScrollBox = new QScrollArea(this);
    InputScrollBox->setObjectName(QStringLiteral("InputScrollBox"));
    // The controls keep the panel's width beside the vertical scroll bar: the
    // box is wider by the bar, which then never covers them (its width is
    // set once the controls are made).
    InputScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    InputScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    InputScrollBox->setWidgetResizable(true);
    InputScrollBox->setFrameShape(QFrame::NoFrame);

    auto *content = new QWidget(InputScrollBox);
    content->setObjectName(QStringLiteral("InputPanel"));
    auto *col = new QVBoxLayout(content);
    col->setContentsMargins(6, 6, 6, 6);
    col->setSpacing(2);

    // The unit labels are as wide as the widest unit's abbreviation needs
    // ("mm" did not fit into 22 pixels).
    int unitWidth = 22;
    {
        QLabel probe(content);
        for (const char *unit : {"in", "cm", "mm"}) {
            probe.setText(QString::fromLatin1(unit));
            unitWidth = std::max(unitWidth, probe.sizeHint().width());
        }
    }

    // An edit with its caption above it and, for a length, its unit label.
    auto field = [&](const QString &caption, ConeControl control, QLabel **unitLabel = nullptr) {
        const ConeControlRow &row = controlRow(control);
        col->addWidget(makeLabel(caption, content, controlName(control) + QStringLiteral("Caption")));
        auto *line = new QHBoxLayout;
        line->setSpacing(4);
        TCommitEdit *edit = makeEdit(control, content);
        line->addWidget(edit, 1);
        if (row.unitLabel) {
            QLabel *unit = makeLabel(QStringLiteral("in"), content, controlName(*row.unitLabel));
            unit->setFixedWidth(unitWidth);
            line->addWidget(unit);
            if (unitLabel)
                *unitLabel = unit;
            // An edit given the focus shows its whole row, its unit too.
            connect(edit, &TCommitEdit::entered, InputScrollBox, [this, edit, unit] {
                InputScrollBox->ensureWidgetVisible(unit, 0, 2);
                InputScrollBox->ensureWidgetVisible(edit, 0, 2);
            });
        } else {
            line->addSpacing(unitWidth + line->spacing());
        }
        col->addLayout(line);
        return edit;
    };

    col->addWidget(makeHeading(QStringLiteral("Regular Cone"), 13, content));
    QLabel *hint = makeLabel(QStringLiteral("Requires One Diameter and Two Other Dims."), content);
    hint->setWordWrap(true);
    col->addWidget(hint);
    Button1 = makeButton(QStringLiteral("Button1"), QStringLiteral("Calculate"), content);
    col->addWidget(Button1);

    TopDiameter = field("Top Diameter:", ConeControl::TopDiameter, &UnitLabel1);
    BottomDiameter = field("Bottom Diameter:", ConeControl::BottomDiameter, &UnitLabel2);
    ConeHeight = field("Height:", ConeControl::ConeHeight, &UnitLabel3);
    SideAngle = field("Side Angle:", ConeControl::SideAngle);
    SideLength = field("Side Length:", ConeControl::SideLength, &UnitLabel4);

    col->addSpacing(4);
    col->addWidget(makeRule(content));
    col->addWidget(makeHeading(QStringLiteral("Irregular Cone"), 13, content));
    col->addWidget(makeLabel(QStringLiteral("Enter Modifiers"), content));

    TopShift = field("Top Shift:", ConeControl::TopShift, &UnitLabel5);
    TopAngle = field("Top Angle:", ConeControl::TopAngle);
    BottomAngle = field("Bottom Angle:", ConeControl::BottomAngle);
    TopEllipseWidth = field("Top Ellipse Short Axis:", ConeControl::TopEllipseWidth, &UnitLabel6);
    BottomEllipseWidth = field("Bot Ellipse Short Axis:", ConeControl::BottomEllipseWidth, &UnitLabel7);

    col->addSpacing(4);
    col->addWidget(makeRule(content));
    CalcButton = makeButton(QStringLiteral("CalcButton"), QStringLiteral("Calculate"), content);
    col->addWidget(CalcButton);
    // A click on either button (or on the panel around it) leaves the focus,
    // and what was typed, with the edit: Calculate takes it there (as F2
    // does) and calculates once. Tab still reaches them.
    for (QWidget *calculate : {static_cast<QWidget *>(Button1), static_cast<QWidget *>(CalcButton),
                               static_cast<QWidget *>(InputScrollBox)})
        calculate->setFocusPolicy(Qt::TabFocus);
    col->addWidget(makeRule(content));
    col->addStretch(1);

    InputScrollBox->setWidget(content);
    // Never narrower than its controls need (a large font): the panel is
    // then wider rather than cutting off the unit labels at its right edge.
    const int panelWidth = std::max(InputPanelWidth, content->minimumSizeHint().width());
    InputScrollBox->setFixedWidth(panelWidth + InputScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    // Keyboard focus runs through the edits from top to bottom.
    QWidget *const order[] = {Button1, TopDiameter, BottomDiameter, ConeHeight, SideAngle, SideLength,
                              TopShift, TopAngle, BottomAngle, TopEllipseWidth, BottomEllipseWidth,
                              CalcButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TMainForm::buildTabs()
{
    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setDocumentMode(true);
    TabControl1->tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { height: %1px; padding: 0 14px; }").arg(TabHeight));

    auto makeTab = [this](const QString &name, const QString &caption, QVBoxLayout **layout) {
        auto *tab = new QWidget(TabControl1);
        tab->setObjectName(name);
        *layout = new QVBoxLayout(tab);
        (*layout)->setContentsMargins(0, 0, 0, 0);
        (*layout)->setSpacing(0);
        TabControl1->addTab(tab, caption);
        return tab;
    };
    ConeTab = makeTab(QStringLiteral("ConeTab"), QStringLiteral("Cone"), &ConeTabLayout);
    FlatTab = makeTab(QStringLiteral("FlatTab"), QStringLiteral("Flat Shape"), &FlatTabLayout);
    SheetTab = makeTab(QStringLiteral("SheetTab"), QStringLiteral("Sheet"), &SheetTabLayout);

    createViewport3D();
    buildFlatPanels();
    buildSheetPanel();
    createCadDraws();
}

void TMainForm::buildFlatPanels()
{
    // Result labels, segments, overlap and the pattern's buttons: three pairs
    // to a row where the window is wide enough, fewer where it is not (see
    // TPanelLayout).
    RegularDataDisplay = makePanel(QStringLiteral("RegularDataDisplay"), PanelBrown, 81, FlatTab);
    SaveCADResult = makeButton(QStringLiteral("SaveCADResult"), QStringLiteral("Save CAD"), RegularDataDisplay);
    ZoomAllResult = makeButton(QStringLiteral("ZoomAllResult"), QStringLiteral("Zoom All"), RegularDataDisplay);
    QLabel *heading = makeHeading(QStringLiteral("Regular Cone Dimensions"), 16, RegularDataDisplay);
    std::vector<std::pair<QWidget *, QWidget *>> pairs;
    auto result = [&](const QString &caption, const QString &name) {
        QLabel *value = makeLabel(QStringLiteral("---"), RegularDataDisplay, name);
        pairs.emplace_back(makeLabel(caption, RegularDataDisplay), value);
        return value;
    };
    LargeRadius = result("Large Radius:", "LargeRadius");
    SmallRadius = result("Small Radius:", "SmallRadius");
    AngleA = result("Angle A:", "AngleA");
    WidthX = result("Width X:", "WidthX");
    HeightY = result("Height Y:", "HeightY");
    InnerCord = result("Inner Cord:", "InnerCord");
    NumSegments = makeSpin(QStringLiteral("NumSegments"), 1, 12, RegularDataDisplay);
    pairs.emplace_back(makeLabel(QStringLiteral("Segments:"), RegularDataDisplay), NumSegments);
    Overlap = makeEdit(ConeControl::Overlap, RegularDataDisplay);
    Overlap->setMaximumWidth(80);
    showWholeNumbers(Overlap);
    pairs.emplace_back(makeLabel(QStringLiteral("Overlap:"), RegularDataDisplay), Overlap);
    OuterCord = result("Outer Cord:", "OuterCord");
    addPairArrangements(*panelLayout(RegularDataDisplay), heading, {SaveCADResult, ZoomAllResult}, pairs, 3);
    FlatTabLayout->addWidget(RegularDataDisplay);

    SeamDisplay = makePanel(QStringLiteral("SeamDisplay"), PanelBrown, 40, FlatTab);
    SeamSpinBox = makeSpin(QStringLiteral("SeamSpinBox"), 0, 360, SeamDisplay);
    BoundingBoxLabel = makeLabel(QStringLiteral("---"), SeamDisplay, QStringLiteral("BoundingBoxLabel"));
    addPairArrangements(*panelLayout(SeamDisplay), nullptr, {},
                        {{makeLabel(QStringLiteral("Seam Angle:"), SeamDisplay), SeamSpinBox},
                         {makeLabel(QStringLiteral("Bounding Box:"), SeamDisplay), BoundingBoxLabel}},
                        2);
    FlatTabLayout->addWidget(SeamDisplay);

    BendDisplay = makePanel(QStringLiteral("BendDisplay"), PanelBrown, 38, FlatTab);
    BendSpinBox = makeSpin(QStringLiteral("BendSpinBox"), 0, 100, BendDisplay);
    BendAngleLabel = makeLabel(QStringLiteral("---"), BendDisplay, QStringLiteral("BendAngleLabel"));
    addPairArrangements(*panelLayout(BendDisplay), nullptr, {},
                        {{makeLabel(QStringLiteral("No. of Bends:"), BendDisplay), BendSpinBox},
                         {makeLabel(QStringLiteral("Bend Angle:"), BendDisplay), BendAngleLabel}},
                        2);
    FlatTabLayout->addWidget(BendDisplay);
}

void TMainForm::buildSheetPanel()
{
    SheetDataDisplay = makePanel(QStringLiteral("SheetDataDisplay"), PanelBlue, 87, SheetTab);
    QLabel *sheetSize = makeLabel(QStringLiteral("Sheet Size:"), SheetDataDisplay);
    QLabel *width = makeLabel(QStringLiteral("Width:"), SheetDataDisplay);
    SheetWidth = makeEdit(ConeControl::SheetWidth, SheetDataDisplay);
    QLabel *height = makeLabel(QStringLiteral("Height:"), SheetDataDisplay);
    SheetHeight = makeEdit(ConeControl::SheetHeight, SheetDataDisplay);
    SaveCADSheet = makeButton(QStringLiteral("SaveCADSheet"), QStringLiteral("Save CAD"), SheetDataDisplay);
    QLabel *clearance = makeLabel(QStringLiteral("Clearance Between:"), SheetDataDisplay);
    QLabel *x = makeLabel(QStringLiteral("X:"), SheetDataDisplay);
    XClearenceEdit = makeEdit(ConeControl::XClearenceEdit, SheetDataDisplay);
    QLabel *y = makeLabel(QStringLiteral("Y:"), SheetDataDisplay);
    YClearenceEdit = makeEdit(ConeControl::YClearenceEdit, SheetDataDisplay);
    ZoomAllSheet = makeButton(QStringLiteral("ZoomAllSheet"), QStringLiteral("Zoom All"), SheetDataDisplay);
    SheetLabel = makeLabel(QStringLiteral("---"), SheetDataDisplay, QStringLiteral("SheetLabel"));
    // The counts of both sheets make a long line: it wraps where the panel
    // is narrower.
    SheetLabel->setWordWrap(true);
    for (QLineEdit *edit : {SheetWidth, SheetHeight, XClearenceEdit, YClearenceEdit})
        showWholeNumbers(edit);

    TPanelLayout &layout = *panelLayout(SheetDataDisplay);
    // The two sizes of a row: "Width:" and its edit, "Height:" and its edit,
    // from a column on.
    auto sizes = [](TPanelGrid grid, int row, int column, QLabel *first, QLineEdit *firstEdit, QLabel *second,
                    QLineEdit *secondEdit) {
        return grid.add(first, row, column, 1, 1, Qt::AlignRight)
            .add(firstEdit, row, column + 1)
            .add(second, row, column + 2, 1, 1, Qt::AlignRight)
            .add(secondEdit, row, column + 3);
    };
    // The sheet's size and the clearances in two rows, each with its button
    // at the end, and the counts below them.
    TPanelGrid wide = layout.addArrangement().add(sheetSize, 0, 0).add(clearance, 1, 0);
    sizes(wide, 0, 1, width, SheetWidth, height, SheetHeight).add(SaveCADSheet, 0, 5);
    sizes(wide, 1, 1, x, XClearenceEdit, y, YClearenceEdit).add(ZoomAllSheet, 1, 5);
    wide.add(SheetLabel, 2, 0, 1, 7).setColumnStretch(6, 1);
    // Narrower: the clearances' caption on a row of its own above them, the
    // buttons on one below them.
    TPanelGrid narrow = layout.addArrangement().add(sheetSize, 0, 0).add(clearance, 1, 0, 1, 5);
    sizes(narrow, 0, 1, width, SheetWidth, height, SheetHeight);
    sizes(narrow, 2, 1, x, XClearenceEdit, y, YClearenceEdit);
    narrow.addRow({SaveCADSheet, ZoomAllSheet}, 3, 0, 1, 5, Qt::AlignLeft)
        .add(SheetLabel, 4, 0, 1, 6)
        .setColumnStretch(5, 1);
    // Narrower still: both captions on rows of their own.
    TPanelGrid narrower = layout.addArrangement().add(sheetSize, 0, 0, 1, 4).add(clearance, 2, 0, 1, 4);
    sizes(narrower, 1, 0, width, SheetWidth, height, SheetHeight);
    sizes(narrower, 3, 0, x, XClearenceEdit, y, YClearenceEdit);
    narrower.addRow({SaveCADSheet, ZoomAllSheet}, 4, 0, 1, 4, Qt::AlignLeft)
        .add(SheetLabel, 5, 0, 1, 5)
        .setColumnStretch(4, 1);
    // The narrowest: one caption and its edit to a row.
    layout.addArrangement()
        .add(sheetSize, 0, 0, 1, 2)
        .add(width, 1, 0)
        .add(SheetWidth, 1, 1)
        .add(height, 2, 0)
        .add(SheetHeight, 2, 1)
        .add(clearance, 3, 0, 1, 2)
        .add(x, 4, 0)
        .add(XClearenceEdit, 4, 1)
        .add(y, 5, 0)
        .add(YClearenceEdit, 5, 1)
        .addRow({SaveCADSheet, ZoomAllSheet}, 6, 0, 1, 2, Qt::AlignLeft)
        .add(SheetLabel, 7, 0, 1, 3)
        .setColumnStretch(2, 1);
    SheetTabLayout->addWidget(SheetDataDisplay);

    QWidget::setTabOrder(SheetWidth, SheetHeight);
    QWidget::setTabOrder(SheetHeight, XClearenceEdit);
    QWidget::setTabOrder(XClearenceEdit, YClearenceEdit);
}

void TMainForm::buildStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(StatusBarHeight);
    StatusBar1->setSizeGripEnabled(false);
    StatusLabel = makeLabel(QStringLiteral("---"), StatusBar1, QStringLiteral("StatusLabel"));
    QPalette pal = StatusLabel->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    StatusLabel->setPalette(pal);
    StatusBar1->addWidget(StatusLabel, 1);
    setStatusBar(StatusBar1);
}

void TMainForm::connectHandlers()
{
    auto onAction = [this](QAction *action, void (TMainForm::*handler)(QObject *)) {
        connect(action, &QAction::triggered, this, [this, action, handler] { (this->*handler)(action); });
    };
    onAction(MenuSaveDefinition, &TMainForm::SaveButtonClick);
    onAction(MenuLoadDefinition, &TMainForm::LoadButtonClick);
    onAction(MenuSave3DCAD, &TMainForm::MenuSave3DCADClick);
    onAction(MenuPrintToPDF, &TMainForm::PrintButtonClick);
    onAction(MenuSaveFlatCAD, &TMainForm::MenuSaveFlatCADClick);
    onAction(MenuPrintCover, &TMainForm::MenuPrintCoverClick);
    onAction(SettingsItem, &TMainForm::SettingsItemClick);
    onAction(MenuExit, &TMainForm::MenuExitClick);
    onAction(CalculateMenu, &TMainForm::CalculateMenuClick);
    onAction(ResetViewMenu, &TMainForm::ResetViewMenuClick);
    onAction(TopViewMenu, &TMainForm::TopViewMenuClick);
    onAction(FrontViewMenu, &TMainForm::FrontViewMenuClick);
    onAction(ClearMenu, &TMainForm::ClearMenuClick);
    onAction(MenuHelp, &TMainForm::MenuHelpClick);
    onAction(MenuAbout, &TMainForm::MenuAboutClick);

    auto onClick = [this](QPushButton *button, void (TMainForm::*handler)(QObject *)) {
        connect(button, &QPushButton::clicked, this, [this, button, handler] { (this->*handler)(button); });
    };
    onClick(Button1, &TMainForm::CalculateMenuClick);
    onClick(CalcButton, &TMainForm::CalculateMenuClick);
    onClick(SaveCADResult, &TMainForm::SaveCADResultClick);
    onClick(ZoomAllResult, &TMainForm::ZoomAllResultClick);
    onClick(SaveCADSheet, &TMainForm::SaveCADSheetClick);
    onClick(ZoomAllSheet, &TMainForm::ZoomAllSheetClick);

    // The dimension edits and the overlap share one change handler; the four
    // sheet edits have none (the calculation reads them).
    for (const ConeControlRow &row : ConeControls) {
        if (!row.has(cfChangeHandler))
            continue;
        auto *edit = findChild<TCommitEdit *>(controlName(row.control));
        connect(edit, &TCommitEdit::committed, this, [this, edit] { handleInput(edit, &TMainForm::ConeHeightChange); });
    }
    connect(ConeHeight, &TCommitEdit::entered, this, [this] { ConeHeightEnter(ConeHeight); });

    auto onSpin = [this](QSpinBox *spin, void (TMainForm::*handler)(QObject *)) {
        connect(spin, &QSpinBox::valueChanged, this, [this, spin, handler] { handleInput(spin, handler); });
    };
    onSpin(NumSegments, &TMainForm::NumSegmentsChange);
    onSpin(SeamSpinBox, &TMainForm::SeamSpinBoxChange);
    onSpin(BendSpinBox, &TMainForm::BendSpinBoxChange);
}

void TMainForm::FormCreate(QObject *)
{
    // The data folder, the bundle folder and the version, before anything
    // reads them.
    initAppPaths();
    TabControl1->setCurrentIndex(0);
    // Start from an empty part: cleared record and edits, empty flat pattern,
    // the camera placed for the cleared record.
    Clear_Data();
    Mycone.ConeHeight = -preview3D().TopAnchorY;
    // The shortcuts, the "Quit" caption and the field numbers are set where
    // the menus and edits are made; the camera's angle of view is the
    // scene's own (20 degrees).
    TopDiameter->setFocus();
    setStyleSheet(StyleBookMac->StyleSheet());
    setWindowTitle(QStringLiteral("Quenlar by Ombrix Software"));
    const float scale = get_screen_scale_factor();
    CadDraw1->Cad().SetScreenScale(scale);
    CadDraw2->Cad().SetScreenScale(scale);
}

void TMainForm::layoutHiddenTabs()
{
    QWidget *shown = TabControl1->currentWidget();
    if (!shown || !TabControl1->isVisible())
        return;
    for (int i = 0; i < TabControl1->count(); ++i) {
        QWidget *page = TabControl1->widget(i);
        if (page == shown)
            continue;
        if (page->size() != shown->size())
            page->resize(shown->size());
        if (QLayout *layout = page->layout()) {
            layout->activate();
            layout->setGeometry(page->rect());
        }
        // A hidden widget gets its resize event only when it is shown.
        for (TCadDrawWidget *surface : page->findChildren<TCadDrawWidget *>())
            surface->SyncSize();
    }
}

QSize TMainForm::storedWindowSize() const { return {ClientWidth, ClientHeight + menuBar()->sizeHint().height()}; }

QSize TMainForm::storedDrawingSize(const TCadDrawWidget &surface) const
{
    QWidget *page = surface.parentWidget();
    QLayout *layout = page ? page->layout() : nullptr;
    QWidget *shown = TabControl1->currentWidget();
    if (!layout || !shown || !TabControl1->isVisible())
        return surface.size();
    // Only the tabs grow and shrink with the window; the input panel, the
    // menu, the tab bar and the status line keep their sizes. Every tab is
    // as large as the one shown.
    const QSize pageSize = shown->size() + (storedWindowSize() - size());
    const QMargins margins = layout->contentsMargins();
    const int width = pageSize.width() - margins.left() - margins.right();
    int height = pageSize.height() - margins.top() - margins.bottom();
    // The panels above and below the drawing as high as they are at that
    // width, with their contents now (the texts of a tab never shown yet
    // have not told their panel).
    for (int i = 0; QLayoutItem *item = layout->itemAt(i); ++i) {
        if (item->widget() == &surface || item->isEmpty())
            continue;
        if (QLayout *panel = item->widget() ? item->widget()->layout() : nullptr)
            panel->invalidate();
        height -= item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
        height -= std::max(0, layout->spacing());
    }
    return {std::max(1, width), std::max(1, height)};
}

void TMainForm::postHiddenTabLayout()
{
    if (FHiddenTabLayoutPosted)
        return;
    FHiddenTabLayoutPosted = true;
    QTimer::singleShot(0, this, [this] {
        FHiddenTabLayoutPosted = false;
        layoutHiddenTabs();
    });
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    // The tabs changed size, or a hidden tab's contents asked for a new
    // layout (a panel shown or hidden).
    if ((event->type() == QEvent::Resize && watched->inherits("QStackedWidget")) ||
        (event->type() == QEvent::LayoutRequest && watched->isWidgetType() &&
         !static_cast<QWidget *>(watched)->isVisible()))
        postHiddenTabLayout();
    return QMainWindow::eventFilter(watched, event);
}

QSize kept_window_size(const QSize &size)
{
    QSize kept = size;
    if (kept.width() < 400)
        kept.setWidth(410);
    if (kept.height() < 400)
        kept.setHeight(410);
    return kept;
}

void TMainForm::FormResize(QObject *)
{
    // The new size is set once the resize event is over, never inside it.
    if (FResizePosted || kept_window_size(size()) == size())
        return;
    FResizePosted = true;
    QTimer::singleShot(0, this, [this] {
        FResizePosted = false;
        const QSize kept = kept_window_size(size());
        if (kept != size())
            resize(kept);
    });
}

void TMainForm::mouseReleaseEvent(QMouseEvent *event)
{
    FormMouseUp(this);
    QMainWindow::mouseReleaseEvent(event);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    FormClose(this);
    event->accept();
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize(this);
}

void TMainForm::MenuExitClick(QObject *) { close(); }

void TMainForm::MenuAboutClick(QObject *)
{
    if (AboutBox)
        modalSeam().exec(*AboutBox);
}

void TMainForm::FormActivate(QObject *) {}

void status(const QString &text)
{
    if (MainForm && MainForm->StatusLabel)
        MainForm->StatusLabel->setText(text);
}
