// The main window: menus, the input panel of dimensions, the tabs with the
// 3D view, the flat pattern and the sheet, and the status line.
//
// Every control carries its name as its objectName; the cone model reaches
// them by that name (see MainConeUi). The numeric edits are TCommitEdit: their
// field number is the Qt property "Tag" (TCommitEdit::Tag()), and their change
// handler runs for a user's commit only, never for a program write.
//
// The drawing surfaces and the 3D view are made in their own files, each into
// its own layout: createCadDraws() (MainCadDraws.cpp) puts CadDraw1 into
// FlatTabLayout and CadDraw2 into SheetTabLayout; createViewport3D()
// (MainView3D.cpp) puts Viewport3D1 into ConeTabLayout. To put the real
// component in place of a placeholder, change the member's type below and the
// body of that one function (keep the objectName); nothing else in the window
// refers to its class.
#pragma once

#include "CadDrawWidget.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QPrintDialog;
class QPrinter;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStatusBar;
class QTabWidget;
class QVBoxLayout;
class QFrame;
class TCommitEdit;
class TStyleBook;

class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // Creation handler: runs once the global MainForm is set.
    void FormCreate(QObject *Sender);

    // Menus
    QMenu *FileMenu = nullptr;
    QMenu *ViewMenu = nullptr;
    QMenu *HelpMenu = nullptr;
    QAction *MenuSaveDefinition = nullptr;
    QAction *MenuLoadDefinition = nullptr;
    QAction *MenuSave3DCAD = nullptr;
    QAction *MenuPrintToPDF = nullptr;
    QAction *MenuSaveFlatCAD = nullptr;
    QAction *MenuPrintCover = nullptr;
    QAction *SettingsItem = nullptr;
    QAction *MenuExit = nullptr;
    QAction *CalculateMenu = nullptr;
    QAction *ResetViewMenu = nullptr;
    QAction *TopViewMenu = nullptr;
    QAction *FrontViewMenu = nullptr;
    QAction *ClearMenu = nullptr;
    QAction *MenuHelp = nullptr;
    QAction *MenuAbout = nullptr;

    // Input panel
    QScrollArea *InputScrollBox = nullptr;
    QPushButton *Button1 = nullptr;
    TCommitEdit *TopDiameter = nullptr;
    TCommitEdit *BottomDiameter = nullptr;
    TCommitEdit *ConeHeight = nullptr;
    TCommitEdit *SideAngle = nullptr;
    TCommitEdit *SideLength = nullptr;
    TCommitEdit *TopShift = nullptr;
    TCommitEdit *TopAngle = nullptr;
    TCommitEdit *BottomAngle = nullptr;
    TCommitEdit *TopEllipseWidth = nullptr;
    TCommitEdit *BottomEllipseWidth = nullptr;
    QLabel *UnitLabel1 = nullptr;
    QLabel *UnitLabel2 = nullptr;
    QLabel *UnitLabel3 = nullptr;
    QLabel *UnitLabel4 = nullptr;
    QLabel *UnitLabel5 = nullptr;
    QLabel *UnitLabel6 = nullptr;
    QLabel *UnitLabel7 = nullptr;
    QPushButton *CalcButton = nullptr;

    // Tabs
    QTabWidget *TabControl1 = nullptr;
    QWidget *ConeTab = nullptr;
    QWidget *FlatTab = nullptr;
    QWidget *SheetTab = nullptr;
    QVBoxLayout *ConeTabLayout = nullptr;
    QVBoxLayout *FlatTabLayout = nullptr;
    QVBoxLayout *SheetTabLayout = nullptr;

    // "Cone" tab: the 3D view (made by createViewport3D).
    QWidget *Viewport3D1 = nullptr;

    // "Flat Shape" tab
    QFrame *RegularDataDisplay = nullptr;
    QLabel *LargeRadius = nullptr;
    QLabel *SmallRadius = nullptr;
    QLabel *AngleA = nullptr;
    QLabel *WidthX = nullptr;
    QLabel *HeightY = nullptr;
    QLabel *InnerCord = nullptr;
    QLabel *OuterCord = nullptr;
    QSpinBox *NumSegments = nullptr;
    TCommitEdit *Overlap = nullptr;
    QPushButton *SaveCADResult = nullptr;
    QPushButton *ZoomAllResult = nullptr;
    QFrame *SeamDisplay = nullptr;
    QSpinBox *SeamSpinBox = nullptr;
    QLabel *BoundingBoxLabel = nullptr;
    QFrame *BendDisplay = nullptr;
    QSpinBox *BendSpinBox = nullptr;
    QLabel *BendAngleLabel = nullptr;

    // The flat-pattern drawing (made by createCadDraws).
    TCadDrawWidget *CadDraw1 = nullptr;

    // "Sheet" tab
    QFrame *SheetDataDisplay = nullptr;
    TCommitEdit *SheetWidth = nullptr;
    TCommitEdit *SheetHeight = nullptr;
    TCommitEdit *XClearenceEdit = nullptr;
    TCommitEdit *YClearenceEdit = nullptr;
    QPushButton *SaveCADSheet = nullptr;
    QPushButton *ZoomAllSheet = nullptr;
    QLabel *SheetLabel = nullptr;

    // The sheet drawing (made by createCadDraws).
    TCadDrawWidget *CadDraw2 = nullptr;

    // Status line
    QStatusBar *StatusBar1 = nullptr;
    QLabel *StatusLabel = nullptr;

    // The print dialog of the data sheet, over the window's own printer,
    // made with it when first needed (printDialog()); null until then.
    QPrintDialog *PrintDialog1 = nullptr;
    QPrintDialog *printDialog();
    // The window's style sheet (empty: the default look), applied at creation.
    TStyleBook *StyleBookMac = nullptr;

    // Lays out the tabs that are not shown at the size of the one shown, so
    // that the drawing components of every tab have their real size (Qt lays
    // out only the current tab). Runs by itself whenever the tabs change size
    // or a hidden tab's contents change.
    void layoutHiddenTabs();
    // The size the drawing surface (CadDraw1 or CadDraw2) has in the window
    // of its stored size, with the panels shown now: the printed data sheet
    // fits its drawings into these areas, whatever the window's shape. The
    // surface's own size while the window is not shown.
    QSize storedDrawingSize(const TCadDrawWidget &surface) const;
    // The window's size as it is made: a client area of 638 by 510 below
    // the menu bar.
    QSize storedWindowSize() const;

    // Event handlers (menus, buttons, edits, spin boxes)
    void ConeHeightChange(QObject *Sender);
    void ConeHeightEnter(QObject *Sender);
    void CalculateMenuClick(QObject *Sender);
    void NumSegmentsChange(QObject *Sender);
    void SeamSpinBoxChange(QObject *Sender);
    void BendSpinBoxChange(QObject *Sender);
    void ClearMenuClick(QObject *Sender);
    void SaveButtonClick(QObject *Sender);
    void LoadButtonClick(QObject *Sender);
    void PrintButtonClick(QObject *Sender);
    void MenuPrintCoverClick(QObject *Sender);
    void MenuSave3DCADClick(QObject *Sender);
    void MenuSaveFlatCADClick(QObject *Sender);
    void SaveCADResultClick(QObject *Sender);
    void SaveCADSheetClick(QObject *Sender);
    void ZoomAllResultClick(QObject *Sender);
    void ZoomAllSheetClick(QObject *Sender);
    void SettingsItemClick(QObject *Sender);
    void MenuHelpClick(QObject *Sender);
    void MenuAboutClick(QObject *Sender);
    void MenuExitClick(QObject *Sender);
    // 3D view commands (MainView3D.cpp)
    void ResetViewMenuClick(QObject *Sender);
    void TopViewMenuClick(QObject *Sender);
    void FrontViewMenuClick(QObject *Sender);
    // Window events
    void FormMouseUp(QObject *Sender);
    void FormClose(QObject *Sender);
    void FormResize(QObject *Sender);
    void FormActivate(QObject *Sender);
    // The first time the window is shown, the 3D view makes its OpenGL
    // context first; where that fails, the view's message takes its place.
    void setVisible(bool visible) override;
    // CAD export (MainCadExport.cpp): the flat pattern (page 1) or the sheet
    // (page 2), and the general development turned and moved to the origin.
    void save_2d_cad(int page);
    void save_3d_flat_cad();

    // The user's input events (an edit's commit, a spin box's new value) reach
    // their handlers through here: at once, or, while a calculation runs (one
    // of its message windows is open), once it has ended, so that no
    // calculation ever starts inside another.
    using Handler = void (TMainForm::*)(QObject *);
    void handleInput(QObject *sender, Handler handler);
    // A calculation has ended: the input that arrived meanwhile is handled
    // next, from the event loop.
    void calculationEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenus();
    void buildInputPanel();
    void buildTabs();
    void buildFlatPanels();
    void buildSheetPanel();
    void buildStatusBar();
    void connectHandlers();
    // The drawing surfaces and the 3D view, each made in its own file.
    void createCadDraws();
    void createViewport3D();
    void keep3DViewIfItsContextWorks();
    void postHiddenTabLayout();
    // Commits the edit or spin box that has the focus, as leaving it does;
    // its handler stores the value and leaves the calculation to the command
    // that takes it (Calculate).
    void takeFocusedInput();
    void handleLateInputs();

    std::unique_ptr<QPrinter> FPrinter;
    bool FHiddenTabLayoutPosted = false;
    bool FResizePosted = false;
    bool F3DViewChecked = false;
    // Set while Calculate takes the focused input: the input's handler then
    // only stores it.
    bool FTakingInput = false;
    struct TLateInput {
        QPointer<QObject> sender;
        Handler handler;
    };
    std::vector<TLateInput> FLateInputs;
    bool FLateInputsPosted = false;
};

extern TMainForm *MainForm;

// The size the main window keeps: a width or height below 400 becomes 410.
QSize kept_window_size(const QSize &size);

// Writes the main window's status line; an empty text clears it.
void status(const QString &text);
