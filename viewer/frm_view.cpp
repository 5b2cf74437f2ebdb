/*
 * Builds the viewer dialog's controls and wires each one to a handler that asks a core and writes
 * back what it answers. The constructor fills in any missing services and creates the controls
 * bottom first. Form_Load then lists the volumes, opens the starting folder and selects text mode.
 * setFolder refills both lists and keeps folder_, volume_ and the current pattern_, so a change of
 * mode lists folder_ again with the new masks. Choosing a file either reads its text at once or
 * hands its path to the picture loader, whose loaded signal reaches showPicture; that sizes the
 * scroll core and writes the bars back through applyScroll.
 */
#include "viewer/frm_view.h"

#include "platform/app_folder.h"
#include "viewer/file_list_model.h"
#include "viewer/file_names.h"
#include "viewer/folder_listing.h"
#include "viewer/open_failure.h"
#include "viewer/picture_file.h"
#include "viewer/picture_loader.h"
#include "viewer/text_encoding.h"
#include "viewer/text_head.h"
#include "viewer/view_controls.h"
#include "viewer/viewer_icon.h"
#include "widgets/announce.h"
#include "widgets/controls.h"
#include "widgets/focus_mark.h"
#include "widgets/list_enter.h"
#include "widgets/message_box.h"
#include "widgets/window_kinds.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

namespace poteden {

namespace {

// The window's client size in twips, also used as the window size that the scroll rule first
// measures against in buildPictureArea.
constexpr int kClientWidth = 6285;
constexpr int kClientHeight = 6270;

constexpr ControlSpec kOptType[2] = {
    {"optType", QT_TRANSLATE_NOOP("poteden::frmView", "テキスト"), {120, 120, 1035, 195}, nullptr, 0},
    {"optType", QT_TRANSLATE_NOOP("poteden::frmView", "画像"), {1320, 120, 1035, 195}, nullptr, 1},
};
constexpr ControlSpec kExit{"cmdExit", QT_TRANSLATE_NOOP("poteden::frmView", "終了(&X)"), {3120, 60, 3015, 375}};
// The lists and the picture are described by what they hold: the volume, the folder's
// path, the file chosen and the picture shown.
constexpr ControlSpec kDriveSelect{.name = "DriveSelect", .rect = {60, 420, 2955, 300}, .accessibleName = QT_TRANSLATE_NOOP("poteden::frmView", "ドライブ")};
constexpr ControlSpec kDirSelect{.name = "DirSelect", .rect = {60, 840, 2955, 1560}, .accessibleName = QT_TRANSLATE_NOOP("poteden::frmView", "フォルダ")};
constexpr ControlSpec kFileSelect{.name = "FileSelect", .rect = {3060, 480, 3135, 1890},
                                  .accessibleName = QT_TRANSLATE_NOOP("poteden::frmView", "ファイル一覧")};
constexpr ControlSpec kTextDisp{.name = "txtDisp", .caption = "Text1", .rect = {60, 2460, 6135, 3735},
                                .accessibleName = QT_TRANSLATE_NOOP("poteden::frmView", "テキスト表示")};
constexpr ControlSpec kFrame{"Frame", nullptr, {60, kFrameTop, 6135, 3735}};
// The picture area, in the frame's coordinates.
constexpr ControlSpec kPicView{.name = "PicView", .rect = {0, 0, kPictureBoxStartWidth, kPictureBoxStartHeight},
                               .accessibleName = QT_TRANSLATE_NOOP("poteden::frmView", "画像"), .role = QAccessible::Graphic};
// The vertical bar stands just right of the viewport and the horizontal one just below it; kDummy
// fills the corner square where the two meet.
constexpr ControlSpec kVScrol{.name = "VScrol", .rect = {kViewportWidth, 0, 255, 3495},
                              .accessibleName = kVerticalScrollBarName, .context = "Kit"};
constexpr ControlSpec kHScrol{.name = "HScrol", .rect = {0, kViewportHeight, 5895, 255},
                              .accessibleName = kHorizontalScrollBarName, .context = "Kit"};
constexpr ControlSpec kDummy{.name = "cmdDummy", .caption = "×", .rect = {kViewportWidth, kViewportHeight, 255, 255},
                             .tooltip = QT_TRANSLATE_NOOP("poteden::frmView", "画像とテキストを消去します"), .accessibleName = QT_TRANSLATE_NOOP("poteden::frmView", "画像とテキストを消去")};
// Over the middle of the viewport while a picture loads.
constexpr ControlSpec kLoading{.name = "lblLoading",
                               .caption = QT_TRANSLATE_NOOP("poteden::frmView", "読み込み中…"),
                               .rect = {(kViewportWidth - 1800) / 2, (kViewportHeight - 375) / 2, 1800, 375},
                               .alignment = Qt::AlignHCenter,
                               .look = {.frame = Frame::Single, .ground = Ink::desktop(QPalette::Window)},
                               .accessibleName = QT_TRANSLATE_NOOP("poteden::frmView", "読み込み中")};

// Twips per pixel. The picture box's and the window's pixel sizes are multiplied by it before they
// reach the scroll core, so a 400-pixel-wide box becomes 6000 twips.
constexpr int kPixelTwips = 15;

// File names are bytes; the lists show them decoded (shownName) and keep the bytes.
std::string pathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }
// Folder rows keep their path bytes under Qt::UserRole, written by setFolder, so DirSelect_Open
// gets back the exact bytes rather than the decoded text shown.
std::string itemBytes(const QListWidgetItem* item) { return item->data(Qt::UserRole).toByteArray().toStdString(); }

void setBar(QScrollBar* bar, const ScrollBar& state)
{
    // Signals stay blocked while the state is written, so setting the range and value does not
    // call HScrol_Change or VScrol_Change back into the core that produced them.
    const QSignalBlocker quiet(bar);
    bar->setRange(state.lowest(), state.highest());
    // A reversed bar both looks and steps the other way, so inverted appearance and inverted
    // controls are always set together.
    bar->setInvertedAppearance(state.reversed());
    bar->setInvertedControls(state.reversed());
    bar->setValue(state.value);
    bar->setSingleStep(state.smallChange);
    bar->setPageStep(state.largeChange);
    bar->setVisible(state.visible);
}

}  // namespace

frmView::frmView(Services services, QWidget* owner)
    : QDialog(owner, kFixedDialog), services_(std::move(services)), files_(new FileListModel(this))
{
    if (services_.applicationFolder.empty())
        services_.applicationFolder = pathBytes(applicationFilesFolder());
    if (services_.currentFolder.empty())
        services_.currentFolder = pathBytes(QDir::currentPath());
    if (!services_.readPicture) {
        // The init-capture binds to the ViewerFileSystem that services_.files refers to, not to
        // the dialog, so the reader holds no pointer to this object.
        services_.readPicture = [&files = services_.files](const std::string& path, const std::atomic_bool& abandoned) {
            return LoadPictureFile(files, path, abandoned);
        };
    }
    // Made only after readPicture is filled in, since the loader is handed that reader.
    pictures_ = new PictureLoader(services_.readPicture, this);
    connect(pictures_, &PictureLoader::loaded, this, &frmView::showPicture);
    setObjectName(QStringLiteral("frmView"));
    setWindowTitle(tr("簡易ビューワ"));
    setWindowIcon(viewerIcon());
    setFixedSize(twipsSize(kClientWidth, kClientHeight));
    // The controls must exist before Form_Load, which fills DriveSelect and checks an option
    // button.
    buildControls();
    Form_Load();
}

// Made bottom first, so each control lies above the ones made before it.
void frmView::buildControls()
{
    txtDisp = placeControl(new QPlainTextEdit(this), kTextDisp);
    txtDisp->setPlainText(qs(kTextDisp.caption));
    txtDisp->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtDisp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDisp->setTabChangesFocus(true);
    nameScrollBars(txtDisp);
    // Queued, so the dropped file is read after the drop event has returned rather than inside it.
    connect(new FileDropTarget(txtDisp->viewport()), &FileDropTarget::fileDropped, this, &frmView::txtDisp_OLEDragDrop,
            Qt::QueuedConnection);

    FileSelect = placeControl(new QListView(this), kFileSelect);
    FileSelect->setModel(files_);
    FileSelect->setSelectionMode(QAbstractItemView::SingleSelection);
    FileSelect->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FileSelect->setUniformItemSizes(true);
    // Lets eventFilter see each mouse press on the list's rows before the view acts on it.
    FileSelect->viewport()->installEventFilter(this);
    connect(FileSelect->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Marks that this press already read the file, so the clicked handler below does not read
        // it a second time; selection moves made with the keyboard also arrive here.
        readOnThisPress_ = true;
        describeLists();
        FileSelect_Click();
    });
    // A click on the file already selected reads it again: it may have changed.
    connect(FileSelect, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (!readOnThisPress_ && FileSelect->selectionModel()->isSelected(index))
            FileSelect_Click();
    });

    DirSelect = placeControl(new QListWidget(this), kDirSelect);
    DirSelect->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row carries a depth under kDepthRole, set in setFolder, for this delegate.
    DirSelect->setItemDelegate(new FolderRowDelegate(DirSelect));
    connect(DirSelect, &QListWidget::itemDoubleClicked, this, &frmView::DirSelect_Open);
    actOnEnter(DirSelect, [this](QListWidgetItem* item) { DirSelect_Open(item); });

    DriveSelect = placeControl(new QComboBox(this), kDriveSelect);
    connect(DriveSelect, &QComboBox::currentIndexChanged, this, &frmView::DriveSelect_Change);

    for (int i = 1; i >= 0; --i) {
        optType[i] = makeOption(this, kOptType[i]);
        connect(optType[i], &QRadioButton::toggled, this, [this](bool on) {
            // A switch of mode toggles both buttons; only the one turned on acts, so optType_Click
            // runs once per switch.
            if (on)
                optType_Click();
        });
    }

    cmdExit = makeButton(this, kExit);
    // Closing goes through QDialog's reject and so through done, which abandons a picture still
    // being read.
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    buildPictureArea();

    // Tab runs through these controls in this order, each linked to the one before it.
    const QWidget* order[] = {txtDisp, FileSelect, DirSelect, DriveSelect, optType[1], optType[0],
                              cmdExit,  HScrol,     VScrol,    PicView,     cmdDummy};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    txtDisp->setFocus();
}

void frmView::buildPictureArea()
{
    Frame = placeControl(new QWidget(this), kFrame);
    Frame->setAutoFillBackground(true);

    HScrol = placeControl(new QScrollBar(Qt::Horizontal, Frame), kHScrol);
    VScrol = placeControl(new QScrollBar(Qt::Vertical, Frame), kVScrol);
    for (QScrollBar* bar : {HScrol, VScrol}) {
        // The picture moves when a click or a let-go thumb changes the value, not while dragging.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::StrongFocus);
        markFocus(bar);
    }
    connect(HScrol, &QScrollBar::valueChanged, this, &frmView::HScrol_Change);
    connect(VScrol, &QScrollBar::valueChanged, this, &frmView::VScrol_Change);

    PicView = placeControl(new PictureBox(Frame), kPicView);
    PicView->setFocusPolicy(Qt::StrongFocus);
    connect(new FileDropTarget(PicView), &FileDropTarget::fileDropped, this, &frmView::PicView_OLEDragDrop,
            Qt::QueuedConnection);

    cmdDummy = makeButton(Frame, kDummy);
    connect(cmdDummy, &QPushButton::clicked, this, &frmView::cmdDummy_Click);

    // Drops and clicks go through it to the picture underneath.
    lblLoading = makeLabel(Frame, kLoading);
    lblLoading->setAccessibleDescription(tr("画像を読み込んでいます"));
    lblLoading->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblLoading->hide();

    // Once at creation, so the bars start with ranges that fit the empty box; the
    // stacking stays as made until a picture first changes the box's size.
    scroll_.applyRule(kPictureBoxStartWidth, kPictureBoxStartHeight, kClientWidth, kClientHeight);
    // Writes the starting bars and the picture's place into the widgets.
    applyScroll();
}

void frmView::Form_Load()
{
    // Read afresh at each opening. The combo's rows follow the same order, so a combo index is
    // also an index into volumes_.
    volumes_ = services_.files.volumes();
    {
        // Blocked, so adding the first row, which makes it current, does not open that volume
        // through DriveSelect_Change.
        const QSignalBlocker quiet(DriveSelect);
        for (const Volume& volume : volumes_)
            DriveSelect->addItem(shownName(volume.caption()));
    }
    // The volume that holds the application folder. With none, no folder is opened, volume_ stays
    // -1 and the lists stay empty.
    const std::optional<std::size_t> home = VolumeOf(services_.applicationFolder, volumes_);
    if (home) {
        {
            const QSignalBlocker quiet(DriveSelect);
            DriveSelect->setCurrentIndex(static_cast<int>(*home));
        }
        // pattern_ is still null here, so this first listing uses the text pattern; optType_Click
        // below lists the folder again. If the application folder cannot be read, the volume's
        // root is tried.
        if (!setFolder(services_.applicationFolder, static_cast<int>(*home)))
            setFolder(volumes_[*home].root, static_cast<int>(*home));
    }
    // Blocked so that checking the button does not run optType_Click through toggled; it is called
    // once, directly, instead.
    const QSignalBlocker quiet(optType[0]);
    optType[0]->setChecked(true);
    optType_Click();
}

bool frmView::textMode() const { return optType[0]->isChecked(); }

void frmView::optType_Click()
{
    QWidget* const pictureArea[] = {Frame, PicView, VScrol, HScrol, cmdDummy};
    // The picture asked for was chosen from the list this switch refills.
    abandonPicture();
    // Set before the folder is listed again, so the file list holds only names that match the new
    // mode's masks.
    pattern_ = textMode() ? kTextPattern : kPicturePattern;
    // volume_ stays -1 until some setFolder succeeds, and then there is no folder to list again.
    if (volume_ >= 0)
        openFolder(folder_);
    if (textMode()) {
        for (QWidget* control : pictureArea)
            control->hide();
    } else {
        scroll_.showBars();
        for (QWidget* control : pictureArea)
            control->show();
    }
}

void frmView::DriveSelect_Change(int index)
{
    // The combo sends -1 when it is emptied; that value and any index past volumes_ are ignored.
    if (index < 0 || index >= static_cast<int>(volumes_.size()))
        return;
    if (setFolder(FolderForVolume(volumes_, static_cast<std::size_t>(index), services_.currentFolder), index))
        return;
    // A volume that cannot be read (no medium, no permission) is not chosen.
    QApplication::beep();
    // Puts back the volume the lists still show without re-entering this handler; with volume_ at
    // -1 the combo shows no volume.
    const QSignalBlocker quiet(DriveSelect);
    DriveSelect->setCurrentIndex(volume_);
}

void frmView::DirSelect_Open(QListWidgetItem* item)
{
    // Chain rows and subfolder rows both carry their path, so opening a chain row moves up to that
    // folder and opening the current one reads it again.
    if (item)
        openFolder(itemBytes(item));
}

void frmView::openFolder(const std::string& folder)
{
    std::errc why{};
    if (setFolder(folder, volume_, &why))
        return;
    showNotices(this, {FolderUnopenable(utf8(shownName(folder)), why)});
    // For "/home/u/gone" on root "/", the chain is /, /home, /home/u, /home/u/gone. The last link
    // is dropped since it has just failed, then /home/u is tried, then /home, then /.
    std::vector<FolderLink> chain = FolderChain(volumes_.at(volume_).root, folder);
    if (!chain.empty() && chain.back().path == folder)
        chain.pop_back();
    // If none of them opens either, the lists stay on the folder they showed before.
    for (auto above = chain.rbegin(); above != chain.rend(); ++above) {
        if (setFolder(above->path, volume_))
            return;
    }
}

bool frmView::setFolder(const std::string& folder, int volume, std::errc* why)
{
    std::errc failure{};
    // The folder is read before anything changes, so a failure leaves folder_, volume_ and both
    // lists as they were. Without a caller's why, the reason goes to a local and is dropped.
    std::optional<FolderEntries> entries = services_.files.readFolder(folder, why ? *why : failure);
    if (!entries)
        return false;
    FolderListing listing =
        ListingOf(std::move(entries->folders), std::move(entries->others), pattern_ ? pattern_ : kTextPattern);
    folder_ = folder;
    volume_ = volume;

    // The list's own signals are not emitted while its rows are cleared and rebuilt.
    const QSignalBlocker quietFolders(DirSelect);
    DirSelect->clear();
    // For "/home/u" on root "/", the rows are / (depth 0), home (1) and u (2) with the open icon,
    // u is made current, and then each subfolder follows at depth 3 with the closed icon.
    const std::vector<FolderLink> chain = FolderChain(volumes_.at(volume).root, folder);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto addRow = [this](const QIcon& icon, const std::string& name, const std::string& path, int depth) {
        auto* row = new QListWidgetItem(icon, shownName(name), DirSelect);
        row->setData(Qt::UserRole, QByteArray::fromStdString(path));
        row->setData(FolderRowDelegate::kDepthRole, depth);
    };
    for (std::size_t i = 0; i < chain.size(); ++i)
        addRow(open, chain[i].name, chain[i].path, static_cast<int>(i));
    DirSelect->setCurrentRow(static_cast<int>(chain.size()) - 1);
    for (const std::string& name : listing.subfolders)
        addRow(closed, name, FullPath(folder, name), static_cast<int>(chain.size()));

    {
        // Any selection signal from replacing the names reaches no handler, so refilling the list
        // reads no file.
        const QSignalBlocker quietFiles(FileSelect->selectionModel());
        files_->setNames(std::move(listing.files));
    }
    FileSelect->scrollToTop();
    DirSelect->scrollToItem(DirSelect->currentItem());
    describeLists();
    return true;
}

void frmView::describeLists()
{
    const QModelIndexList selected = FileSelect->selectionModel()->selectedIndexes();
    // The description is empty when no file is selected.
    FileSelect->setAccessibleDescription(selected.isEmpty() ? QString() : selected.front().data().toString());
    DirSelect->setAccessibleDescription(shownName(folder_));
}

void frmView::FileSelect_Click()
{
    const QModelIndexList selected = FileSelect->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    const std::string path = FullPath(folder_, files_->name(selected.front().row()));
    if (textMode()) {
        // Text is read at once on this thread; a file that gives no text head leaves the text box
        // as it was and shows the refusal.
        if (!ReadTextFile(path))
            refuseFile();
        return;
    }
    txtDisp->clear();
    loadPicture(path);
}

bool frmView::ReadTextFile(const std::string& path)
{
    // Only the file's first MaxTextBytes are read. When either the read or TextHeadOf gives
    // nothing, the caller refuses the file.
    const std::optional<FileHead> file = ReadFileHead(services_.files, path, MaxTextBytes);
    const std::optional<TextHead> head = file ? TextHeadOf(file->bytes, file->size) : std::nullopt;
    if (!head)
        return false;
    const TextReading reading = ChooseTextEncoding(head->bytes, head->cutByLimit);
    // Only the first reading.length bytes, as ChooseTextEncoding settles, are decoded; the rest of
    // the head is dropped.
    const std::string_view bytes = std::string_view(head->bytes).substr(0, reading.length);
    txtDisp->setPlainText(qs(services_.files.decode(bytes, reading.encoding)));
    return true;
}

void frmView::loadPicture(const std::string& path)
{
    // The name is kept before the read starts, for the announcement and description once the read
    // ends.
    pictureName_ = QFileInfo(shownName(path)).fileName();
    pictures_->load(path);
    // The busy cursor and the label come down again in showPicture or abandonPicture.
    showLoading(true);
}

void frmView::abandonPicture()
{
    pictures_->abandon();
    showLoading(false);
}

void frmView::showLoading(bool loading)
{
    if (loading) {
        setCursor(Qt::BusyCursor);
        // Raised at each load so the label lies above the picture box, and the bars too once a
        // resize has raised them.
        lblLoading->raise();
        lblLoading->show();
    } else {
        unsetCursor();
        lblLoading->hide();
    }
}

void frmView::showPicture(const PictureLoad& load)
{
    showLoading(false);
    if (load.outcome != PictureLoad::Outcome::Loaded) {
        pictureLoaded(false);
        // TooLarge gets its own message; every other failure gets the general open failure.
        refuseFile(load.outcome == PictureLoad::Outcome::TooLarge ? PictureTooLarge() : OpenFailure());
        return;
    }
    PicView->setPicture(load.picture);
    pictureLoaded(true);
    // The rule measures against the window's outer size; before the window system
    // reports a frame, the client area is the best there is.
    const QSize outer = frameGeometry().size().expandedTo(size());
    // Pixel sizes go to the core in twips; when it answers true, applyScroll writes its new bars
    // and place.
    if (scroll_.resize(PicView->width() * kPixelTwips, PicView->height() * kPixelTwips, outer.width() * kPixelTwips,
                       outer.height() * kPixelTwips)) {
        applyScroll();
        // Both bars lie above the picture from the first resize on.
        HScrol->raise();
        VScrol->raise();
    }
}

// Writes the core's bars and place into the widgets.
void frmView::applyScroll()
{
    setBar(HScrol, scroll_.hScrol());
    setBar(VScrol, scroll_.vScrol());
    PicView->move(twipsPoint(scroll_.left(), scroll_.top()));
}

void frmView::HScrol_Change(int value)
{
    // Only the picture moves; the bar already shows the value the core takes in, so the bars are
    // not written again.
    scroll_.hScrolChange(value);
    PicView->move(twipsPoint(scroll_.left(), scroll_.top()));
}

void frmView::VScrol_Change(int value)
{
    scroll_.vScrolChange(value);
    PicView->move(twipsPoint(scroll_.left(), scroll_.top()));
}

// A screen reader is told when a picture ends loading, either way; the picture shown
// is the picture box's description.
void frmView::pictureLoaded(bool shown)
{
    if (shown)
        PicView->setAccessibleDescription(pictureName_);
    // The announcement goes out whether or not the picture could be shown, and names the file kept
    // by loadPicture.
    announce(PicView, (shown ? tr("画像 %1 を表示しました") : tr("画像 %1 を読み込めませんでした")).arg(pictureName_));
}

void frmView::cmdDummy_Click()
{
    // Clears both views and the picture's description; a picture still being read is abandoned
    // first, and the scroll state is left as it is.
    abandonPicture();
    txtDisp->clear();
    PicView->setPicture(QImage());
    PicView->setAccessibleDescription(QString());
}

void frmView::txtDisp_OLEDragDrop(const QString& path)
{
    // A drop goes through the same text reading and refusal as a file chosen from the list.
    if (!ReadTextFile(pathBytes(path)))
        refuseFile();
}

void frmView::PicView_OLEDragDrop(const QString& path)
{
    // A dropped file loads just like a choice from the list, with its shown name taken from the
    // dropped path.
    loadPicture(pathBytes(path));
}

// Whatever closes the window abandons the picture it was loading.
void frmView::done(int result)
{
    abandonPicture();
    QDialog::done(result);
}

void frmView::refuseFile(const Notice& failure)
{
    showNotices(this, {failure});
}

// The design has no cancel key: Esc closes nothing.
void frmView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Accepted and not passed on to QDialog::keyPressEvent, which would reject the dialog on
        // Esc.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmView::eventFilter(QObject* watched, QEvent* event)
{
    // Cleared at each press on the list's rows. selectionChanged sets it again if this press moves
    // the selection, and clicked checks it when the button is released.
    if (watched == FileSelect->viewport() && event->type() == QEvent::MouseButtonPress)
        readOnThisPress_ = false;
    // The base answer is returned, so the press still reaches the list.
    return QDialog::eventFilter(watched, event);
}

}  // namespace poteden
