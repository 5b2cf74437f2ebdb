// The viewer "簡易ビューワ": a volume, a folder and a file picked from three
// lists; the file shown as text (text mode) or as a picture (picture mode). A file
// dropped on the text box shows as text, one dropped on the picture as a picture.
//
//   frmView viewer({files}, mainWindow);   // centred over its owner when shown
//   viewer.exec();                         // "終了(&X)" or the close box ends it; Esc does not
//
// Made afresh at each opening: it starts in text mode, in the application folder,
// with "Text1" in the text box and no picture, and keeps nothing when closed.
// Pictures are read off the GUI thread (picture_loader.h): while one loads the
// window answers as ever, with a busy cursor and "読み込み中…" over the picture
// area; a newer picture, "×", a change of mode or closing abandons it.
// A folder that cannot be opened says why and the lists go to the nearest folder
// above it that can be.
// The reading rules live in the Qt-free cores (text_head.h, text_encoding.h,
// folder_listing.h, volumes.h, picture_scroll.h) and the file system is read through
// the one it is handed (viewer_file_system.h); the handlers read the controls, ask a
// core and write what it answers. Any file that cannot be shown gives a box
// of open_failure.h and leaves the window as it was.
#pragma once

#include "viewer/open_failure.h"
#include "viewer/picture_file.h"
#include "viewer/picture_scroll.h"
#include "viewer/viewer_file_system.h"
#include "viewer/volumes.h"

#include <QDialog>
#include <string>
#include <system_error>
#include <vector>

class QComboBox;
class QLabel;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace poteden {

class FileListModel;
class PictureBox;
class PictureLoader;

class frmView : public QDialog {
    Q_OBJECT

public:
    struct Services {
        ViewerFileSystem& files;  // drives, folders, files and decoding; outlives every read
        // Where the viewer starts; empty: the application folder.
        std::string applicationFolder = {};
        // Where a chosen volume opens, if on it; empty: the process's current folder.
        std::string currentFolder = {};
        PictureReader readPicture = {};  // empty: LoadPictureFile from `files`
    };

    explicit frmView(Services services, QWidget* owner = nullptr);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildPictureArea();
    void Form_Load();

    void optType_Click();
    void DriveSelect_Change(int index);
    void DirSelect_Open(QListWidgetItem* item);
    void FileSelect_Click();
    void cmdDummy_Click();
    void HScrol_Change(int value);
    void VScrol_Change(int value);
    void txtDisp_OLEDragDrop(const QString& path);
    void PicView_OLEDragDrop(const QString& path);

    bool textMode() const;
    // Moves both lists to `folder` on volume `volume`; false, with the lists
    // untouched, when the folder cannot be read, and `why` says why.
    bool setFolder(const std::string& folder, int volume, std::errc* why = nullptr);
    // Moves both lists to `folder` on the current volume; when it cannot be opened,
    // says why and moves them to the nearest folder above it that can be.
    void openFolder(const std::string& folder);
    bool ReadTextFile(const std::string& path);
    // Starts reading the picture; showPicture shows it, or refuses it with the
    // message that says why.
    void loadPicture(const std::string& path);
    void showPicture(const PictureLoad& load);
    void abandonPicture();
    void showLoading(bool loading);
    // Tells the picture box and a screen reader that the picture asked for last is
    // shown now, or could not be.
    void pictureLoaded(bool shown);
    // The chosen file and the folder's path, as the file and folder lists' descriptions.
    void describeLists();
    void applyScroll();
    void refuseFile(const Notice& failure = OpenFailure());

    Services services_;
    std::vector<Volume> volumes_;  // DriveSelect's, read at each opening
    PictureScroll scroll_;
    std::string folder_;  // the path of DirSelect
    int volume_ = -1;     // the volume of DriveSelect that folder_ was reached from
    const char* pattern_ = nullptr;
    FileListModel* files_;
    PictureLoader* pictures_ = nullptr;
    QString pictureName_;  // the file of the picture asked for last, as the lists show it
    // Whether the press of the mouse now going on changed the selection, and so read the file.
    bool readOnThisPress_ = false;

    QRadioButton* optType[2] = {};
    QPushButton* cmdExit = nullptr;
    QComboBox* DriveSelect = nullptr;
    QListWidget* DirSelect = nullptr;
    QListView* FileSelect = nullptr;
    QPlainTextEdit* txtDisp = nullptr;
    QWidget* Frame = nullptr;
    PictureBox* PicView = nullptr;
    QScrollBar* VScrol = nullptr;
    QScrollBar* HScrol = nullptr;
    QPushButton* cmdDummy = nullptr;
    QLabel* lblLoading = nullptr;
};

}  // namespace poteden
