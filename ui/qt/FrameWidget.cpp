/*
 * Mirrors a model FrameWindow into a Qt main window and passes the user's keys, menu commands and
 * close requests back to it. FrameWidget::Sync copies caption, status panes, dialog bar and menu
 * from the model, and rebuilds the menu only when it differs from the copy taken at the last
 * build. ViewWidget has the model paint into an image on a queued call, and its paint event only
 * copies that image to the screen. Every call into the model goes through backend_.Call, and after
 * Detach the null frame_ pointers make each handler skip the model.
 */
#include "ui/qt/FrameWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

#include "ui/Dialog.h"
#include "ui/qt/DialogWindow.h"
#include "ui/qt/KeyMapping.h"
#include "ui/qt/QtBackend.h"
#include "ui/qt/QtText.h"

namespace ui::qt {
namespace {

// Recurses through submenus, so a change at any depth forces a rebuild; two empty lists count as
// equal.
bool SameMenu(const std::vector<MenuItem>& a, const std::vector<MenuItem>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].text != b[i].text || a[i].command != b[i].command || !SameMenu(a[i].items, b[i].items))
      return false;
  }
  return true;
}

// Paints into the view's image, and shows each step at once.
class ImageCanvas final : public Canvas {
 public:
  explicit ImageCanvas(ViewWidget& view) : view_(view) {}

  // kSystemColor is not a real colour: it becomes the view's window colour from its palette.
  void Fill(Color color) override {
    QImage& image = view_.image();
    QPainter painter(&image);
    painter.fillRect(image.rect(),
                     color == kSystemColor ? view_.palette().color(QPalette::Window) : ToQt(color));
    view_.update();
  }

  // A picture that converts to a null image is skipped, with no repaint requested.
  void DrawPicture(const Picture& picture, Point topLeft) override {
    const QImage bitmap = ToImage(picture);
    if (bitmap.isNull()) return;
    QImage& image = view_.image();
    QPainter painter(&image);  // clipped to the client area
    painter.drawImage(QPoint(topLeft.x, topLeft.y), bitmap);
    view_.update();
  }

 private:
  ViewWidget& view_;
};

}  // namespace

// paintEvent fills every pixel itself, so Qt need not clear the background first.
ViewWidget::ViewWidget(QtBackend& backend, FrameWindow& frame, QWidget* parent)
    : QWidget(parent), backend_(backend), frame_(&frame) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// pending_ folds many requests into one queued Render: three resizes before the event loop runs
// post a single call. The flag is cleared before Render so that a request made during rendering
// schedules another.
void ViewWidget::ScheduleRender() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        pending_ = false;
        Render();
      },
      Qt::QueuedConnection);
}

// A detached or zero-sized view renders nothing. Each render starts from a fresh image of the
// widget's size in the window colour, and the model paints it with the client size in pixels.
void ViewWidget::Render() {
  if (!frame_ || width() <= 0 || height() <= 0) return;
  image_ = QImage(size(), QImage::Format_RGB32);
  image_.fill(palette().color(QPalette::Window));
  ImageCanvas canvas(*this);
  const Size client{width(), height()};
  backend_.Call([this, &canvas, client] { frame_->Paint(canvas, client); });
  update();
}

// The fill covers what a smaller, stale image leaves bare. A size mismatch after a resize asks for
// a new render instead of calling the model from inside the paint.
void ViewWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  if (!image_.isNull()) painter.drawImage(QPoint(0, 0), image_);
  if (image_.size() != size()) ScheduleRender();
}

void ViewWidget::resizeEvent(QResizeEvent*) {
  ScheduleRender();
}

// Syncing here gives the window its caption, panes and menu before it is first shown.
FrameWidget::FrameWidget(QtBackend& backend, FrameWindow& frame)
    : backend_(backend), frame_(&frame), view_(new ViewWidget(backend, frame, this)) {
  setCentralWidget(view_);  // the window owns its view, as Qt's widgets are owned
  statusBar()->setSizeGripEnabled(true);
  Sync();
}

// The bar's window is parented under a dock inside the tool bar, so it is unparented before Qt
// destroys the children.
FrameWidget::~FrameWidget() {
  if (barWindow_) barWindow_->setParent(nullptr);  // the backend owns it
}

// The view is detached too, so a render already queued does not reach the model.
void FrameWidget::Detach() {
  frame_ = nullptr;
  view_->Detach();
  if (barWindow_) barWindow_->setParent(nullptr);
  barWindow_ = nullptr;
}

// Does nothing after Detach. menuBuilt_ forces the first build even when the model's menu matches
// the empty builtMenu_.
void FrameWidget::Sync() {
  if (!frame_) return;
  setWindowTitle(ToQt(frame_->caption()));
  SyncPanes();
  SyncBar();
  if (!menuBuilt_ || !SameMenu(builtMenu_, frame_->menu())) BuildMenu();
}

// The first pane carries the message and takes the room; the others are the key-state panes.
void FrameWidget::SyncPanes() {
  // The labels are recreated only when the pane count changes; with an unchanged count, only their
  // texts are set.
  const std::vector<std::string>& texts = frame_->statusPanes();
  if (panes_.size() != texts.size()) {
    for (QLabel* pane : panes_) {
      statusBar()->removeWidget(pane);
      pane->deleteLater();
    }
    panes_.clear();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      auto* pane = new QLabel(statusBar());
      pane->setObjectName(QStringLiteral("pane%1").arg(i));
      if (i == 0) {
        statusBar()->addWidget(pane, 1);
      } else {
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        pane->setAlignment(Qt::AlignCenter);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        statusBar()->addPermanentWidget(pane);
      }
      panes_.push_back(pane);
    }
  }
  for (std::size_t i = 0; i < texts.size(); ++i) panes_[i]->setText(ToQt(texts[i]));
}

// No tool bar is made until the model has a bar. Once made, it stays and is only hidden or shown.
// The old window is unparented before the tool bar is cleared, and the dock takes the new window's
// size at the time it is docked.
void FrameWidget::SyncBar() {
  Dialog* bar = frame_->dialogBar();
  if (!barArea_ && !bar) return;
  if (!barArea_) {
    barArea_ = addToolBar(QStringLiteral("dialogBar"));
    barArea_->setObjectName(QStringLiteral("dialogBar"));
    barArea_->setMovable(false);
    barArea_->setFloatable(false);
    barArea_->toggleViewAction()->setEnabled(false);  // the model shows and hides it
  }
  QWidget* window = bar ? &backend_.WindowFor(*bar) : nullptr;
  if (barWindow_ != window) {
    if (barWindow_) barWindow_->setParent(nullptr);
    barArea_->clear();
    barWindow_ = window;
    if (window) {
      auto* dock = new QWidget;  // owned by the tool bar
      dock->setFixedSize(window->size());
      window->setParent(dock, Qt::Widget);
      window->move(0, 0);
      window->show();
      barArea_->addWidget(dock);
    }
  }
  barArea_->setVisible(frame_->dialogBarShown());
}

// Only an intent of exactly one key is offered to the model. Several typed characters, an empty
// intent, or a key the model does not take go to QMainWindow's default handling.
void FrameWidget::keyPressEvent(QKeyEvent* event) {
  const KeyIntent intent = Interpret(*event);
  bool taken = false;
  if (frame_ && intent.kind == KeyIntent::Kind::Keys && intent.keys.size() == 1) {
    const Key key = intent.keys.front();
    backend_.Call([this, key, &taken] { taken = frame_->PressKey(key); });
  }
  if (!taken) QMainWindow::keyPressEvent(event);
}

// A top-level item with no submenu becomes an action directly on the bar, and one with empty text
// is skipped. QPointer lets the delete loop pass over objects already gone. Each trigger checks
// frame_ again, so a command arriving after Detach is dropped.
void FrameWidget::BuildMenu() {
  // Menus are rebuilt while one of their commands may still be running: the old ones go later.
  QMenuBar* bar = menuBar();
  bar->clear();
  for (const QPointer<QObject>& old : menuObjects_)
    if (old) old->deleteLater();
  menuObjects_.clear();
  for (const MenuItem& item : frame_->menu()) {
    if (item.items.empty()) {
      if (item.text.empty()) continue;
      QAction* action = bar->addAction(ToQt(item.text));
      const int command = item.command;
      connect(action, &QAction::triggered, this, [this, command] {
        if (frame_) backend_.Call([this, command] { frame_->OnCommand(command); });
      });
      menuObjects_.emplace_back(action);
      continue;
    }
    auto* menu = new QMenu(ToQt(item.text), bar);
    AddItems(*menu, item.items);
    bar->addMenu(menu);
    menuObjects_.emplace_back(menu);
  }
  builtMenu_ = frame_->menu();
  menuBuilt_ = true;
}

// Empty text always makes a separator, whatever its command. Only leaf actions get their command
// as data, so separators and submenu actions keep invalid data and UpdateAvailability leaves them
// alone. Each submenu connects its own aboutToShow when it is built recursively.
void FrameWidget::AddItems(QMenu& menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    if (item.text.empty()) {
      menu.addSeparator();
    } else if (!item.items.empty()) {
      QMenu* sub = menu.addMenu(ToQt(item.text));
      AddItems(*sub, item.items);
    } else {
      QAction* action = menu.addAction(ToQt(item.text));
      const int command = item.command;
      action->setData(command);
      connect(action, &QAction::triggered, this, [this, command] {
        if (frame_) backend_.Call([this, command] { frame_->OnCommand(command); });
      });
    }
  }
  // Each command's availability is asked whenever its menu opens.
  connect(&menu, &QMenu::aboutToShow, this, [this, m = &menu] { UpdateAvailability(*m); });
}

void FrameWidget::UpdateAvailability(QMenu& menu) {
  if (!frame_) return;
  backend_.Call([this, &menu] {
    for (QAction* action : menu.actions()) {
      if (action->data().isValid())
        action->setEnabled(frame_->IsCommandEnabled(action->data().toInt()));
    }
  });
}

// After Detach the close is accepted; otherwise Qt's close is refused and the model decides.
void FrameWidget::closeEvent(QCloseEvent* event) {
  if (!frame_) {
    event->accept();
    return;
  }
  event->ignore();  // the model asks and decides; FrameWindow::Close closes for good
  backend_.Call([this] { frame_->RequestClose(); });
}

}  // namespace ui::qt
