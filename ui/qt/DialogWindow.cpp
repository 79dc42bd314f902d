/*
 * Shows a model Dialog as a Qt window with one widget per model control, held in items_ in the
 * model's order. Each widget is rewritten when the model reports a changed property, focus, scroll
 * or geometry through its observer calls. Input runs the other way: an event filter on the window
 * and on every widget turns keys and mouse presses into model calls made through backend_.Call,
 * and widget signals become choices and scrolls. Qt never moves the focus itself; SyncFocus copies
 * the model's holder. The syncing_ depth, raised while mirroring, keeps the signals that mirroring
 * fires from coming back as input. Detach cuts the window loose.
 */
#include "ui/qt/DialogWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "ui/Text.h"
#include "ui/Toolkit.h"
#include "ui/qt/KeyMapping.h"
#include "ui/qt/QtBackend.h"
#include "ui/qt/QtText.h"

namespace ui::qt {
namespace {

// Keeps Qt's signals of the widgets from coming back into the model while it is mirrored.
class Syncing {
 public:
  // Raises the shared depth for the object's lifetime. Handlers test for a depth above 0, so
  // nested scopes keep input blocked until the outermost one ends.
  explicit Syncing(int& depth) : depth_(depth) { ++depth_; }
  Syncing(const Syncing&) = delete;
  Syncing& operator=(const Syncing&) = delete;
  ~Syncing() { --depth_; }

 private:
  int& depth_;
};

// The kinds whose presses OnMouse handles by hand, turning a press and a release into a model
// click.
bool IsButton(ControlKind kind) {
  return kind == ControlKind::PushButton || kind == ControlKind::CheckBox ||
         kind == ControlKind::RadioButton;
}

// Kinds with no text of their own to colour.
bool TakesTextColour(ControlKind kind) {
  return kind != ControlKind::ProgressBar && kind != ControlKind::ScrollBar &&
         kind != ControlKind::Picture;
}

// Controls whose face is drawn from the palette's Base and Text roles instead of Window and
// WindowText; ApplyColors chooses its roles by this test.
bool HasBase(const Control& c) {
  return c.isBox() || c.kind() == ControlKind::ComboBox || c.kind() == ControlKind::ListBox;
}

// A multi-line box's text breaks lines with CR LF; its widget with one character.
QString DisplayText(const std::string& text) {
  QString shown = ToQt(text);
  // Only CR LF pairs collapse to LF; a lone CR or LF is left as it is.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return shown;
}

// Maps a model offset, which counts CR LF as two characters, to the widget's offset, which counts
// it as one. In "a\r\nb", model offset 3 (before b) gives 2.
int ToDisplayOffset(const std::string& text, int offset) {
  const int size = static_cast<int>(text.size());
  int shown = 0;
  for (int i = 0; i < offset && i < size; ++i) {
    if (text[i] == '\r' && i + 1 < size && text[i + 1] == '\n') {
      // In "a\r\nb", model offset 2 lies between CR and LF, stops here and maps to 1, before the
      // break.
      if (i + 1 >= offset) break;  // between CR and LF: before the break
      ++i;
    }
    ++shown;
  }
  return shown;
}

// Walks the other way: each shown character moves one model character, or two over a CR LF, so
// shown 2 in "a\r\nb" gives 3. A count past the end yields the text's size.
int FromDisplayOffset(const std::string& text, int shown) {
  const int size = static_cast<int>(text.size());
  int offset = 0;
  for (int n = 0; n < shown && offset < size; ++n) {
    const bool lineBreak = text[offset] == '\r' && offset + 1 < size && text[offset + 1] == '\n';
    offset += lineBreak ? 2 : 1;
  }
  return offset;
}

QString ObjectNameOf(const Control& c) {
  // Widgets take the control's name, or its id in decimal when the name is empty.
  return c.name().empty() ? QString::number(c.id()) : ToQt(c.name());
}

}  // namespace

DialogWindow::DialogWindow(QtBackend& backend, Dialog& dialog)
    : backend_(backend), dialog_(&dialog), units_() {
  const DialogTemplate& layout = dialog.layout();
  setFont(DialogFont());
  // A nonzero resource id names the window; otherwise the caption does.
  setObjectName(dialog.resourceId() != 0 ? QString::number(dialog.resourceId())
                                         : ToQt(dialog.caption()));
  setWindowTitle(ToQt(dialog.caption()));
  // Without a caption bar the window is frameless. With one, CustomizeWindowHint limits the title
  // bar to the hints listed, so there is no minimize or maximize button.
  setWindowFlags(layout.captionBar ? Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                   : Qt::Dialog | Qt::FramelessWindowHint);
  setFocusPolicy(Qt::NoFocus);
  setSizeGripEnabled(false);
  // The template size converted from dialog units; SizeWindow and the scrolled content both start
  // from it.
  clientSize_ = units_.ToPixels(layout.size);

  QWidget* surface = this;
  if (layout.verticalScrollBar) {
    // The content keeps its template size and sits in a viewport at the model's scroll
    // position; the scroll bar beside it asks the model and shows what the model holds.
    viewport_ = new QWidget(this);  // owned by the window, as Qt's widgets are
    // The content keeps the full template size while the viewport clips it; ScrollChanged moves it
    // up and down.
    content_ = new QWidget(viewport_);
    content_->setFixedSize(clientSize_);
    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setObjectName(QStringLiteral("dialogScrollBar"));
    scrollBar_->setFocusPolicy(Qt::NoFocus);
    connect(scrollBar_, &QScrollBar::actionTriggered, this,
            [this](int action) { UserScrolledDialog(action); });
    // Controls are then parented to the scrolled content instead of the window.
    surface = content_;
  }
  CreateWidgets(surface);
  installEventFilter(this);  // keys that reach the window itself (no control holds the focus)
  SizeWindow();
  // Set last, so the model's reports reach only a window whose items_ and widgets already exist.
  dialog.SetObserver(this);
}

DialogWindow::~DialogWindow() {
  // The observer is cleared only if it still points here, so another observer the dialog has taken
  // since keeps its registration.
  if (dialog_ && dialog_->observer() == this) dialog_->SetObserver(nullptr);
}

// Leaves the widgets in place but forgets the model. With dialog_ null every handler returns early
// and eventFilter swallows keys and clicks, and clearing items_ and watched_ drops the pointers
// into the model's controls.
void DialogWindow::Detach() {
  if (dialog_ && dialog_->observer() == this) dialog_->SetObserver(nullptr);
  dialog_ = nullptr;
  items_.clear();
  watched_.clear();
  hide();
}

void DialogWindow::CreateWidgets(QWidget* surface) {
  // items_ follows the model's control order, and watched_ holds indexes into it, so items_ must
  // be complete before any Watch call.
  for (const auto& control : dialog_->controls()) {
    QWidget* widget = CreateWidget(*control, surface);
    items_.push_back(Item{control.get(), widget, widget->palette()});
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Watch(items_[i].widget, i);
    // A scroll area's mouse input lands on its viewport, so the viewport is watched too, mapped to
    // the same item.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(items_[i].widget))
      Watch(area->viewport(), i);
    ConnectUserChoices(i);
  }
  // A box's label is its buddy, for the accessibility tools (the model handles access keys).
  for (std::size_t i = 0; i < items_.size(); ++i) {
    auto* label = qobject_cast<QLabel*>(items_[i].widget);
    if (!label || items_[i].control->kind() != ControlKind::Label) continue;
    // A label's buddy is the next control after it that is neither a label nor a group box; no
    // buddy is set when none follows.
    for (std::size_t j = i + 1; j < items_.size(); ++j) {
      const ControlKind kind = items_[j].control->kind();
      if (kind == ControlKind::Label || kind == ControlKind::GroupBox) continue;
      label->setBuddy(items_[j].widget);
      break;
    }
  }
  // Group boxes are drawn behind the controls they hold.
  for (Item& item : items_)
    if (item.control->kind() == ControlKind::GroupBox) item.widget->lower();
  // Properties are applied only after the buddies exist, because ApplyText keeps a label's "&"
  // only when the label has a buddy.
  for (Item& item : items_) ApplyAll(item);
}

// Creates and places the widget for one control kind. Every widget refuses Qt's focus and input
// methods, since the model does the editing and moves the focus.
QWidget* DialogWindow::CreateWidget(Control& c, QWidget* surface) {
  const ControlStyle& style = c.style();
  QWidget* widget = nullptr;
  // Widgets belong to their parent, as everywhere in Qt.
  switch (c.kind()) {
    case ControlKind::Label: {
      auto* label = new QLabel(surface);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment((style.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::Edit:
    case ControlKind::MaskedEdit:
    case ControlKind::IpAddress: {
      // All three single-line kinds share a QLineEdit; the model keeps mask literals and address
      // dots in the text itself.
      auto* edit = new QLineEdit(surface);
      if (style.password) edit->setEchoMode(QLineEdit::Password);
      if (style.rightAligned) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Qt's own context menu and drops are off: ShowContextMenu supplies the box's menu, and a
      // drop would change the text outside the model.
      edit->setContextMenuPolicy(Qt::NoContextMenu);
      edit->setAcceptDrops(false);
      widget = edit;
      break;
    }
    case ControlKind::MultiLineEdit: {
      auto* edit = new QPlainTextEdit(surface);
      edit->setContextMenuPolicy(Qt::NoContextMenu);
      edit->setAcceptDrops(false);
      edit->viewport()->setAcceptDrops(false);
      widget = edit;
      break;
    }
    case ControlKind::ComboBox:
      widget = new QComboBox(surface);
      break;
    case ControlKind::ListBox:
      widget = new QListWidget(surface);
      break;
    case ControlKind::CheckBox:
      widget = new QCheckBox(surface);
      break;
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(surface);
      radio->setAutoExclusive(false);  // the model keeps the groups
      widget = radio;
      break;
    }
    case ControlKind::PushButton: {
      auto* button = new QPushButton(surface);
      // With auto-default off, Qt does not pass the default to whichever button holds the focus;
      // only the model's default button is marked.
      button->setAutoDefault(false);
      button->setDefault(c.id() == dialog_->defaultButton());
      widget = button;
      break;
    }
    case ControlKind::GroupBox:
      widget = new QGroupBox(surface);
      break;
    case ControlKind::ProgressBar: {
      auto* bar = new QProgressBar(surface);
      bar->setTextVisible(false);
      widget = bar;
      break;
    }
    case ControlKind::ScrollBar:
      widget = new QScrollBar(Qt::Vertical, surface);
      break;
    case ControlKind::Picture: {
      auto* picture = new QLabel(surface);
      picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      widget = picture;
      break;
    }
  }
  widget->setObjectName(ObjectNameOf(c));
  widget->setAccessibleName(ToQt(c.accessibleName()));
  widget->setFocusPolicy(Qt::NoFocus);  // the model moves the focus, never Qt
  // Input methods are off, matching eventFilter, which swallows InputMethod events for boxes.
  widget->setAttribute(Qt::WA_InputMethodEnabled, false);
  QRect rect = units_.ToPixels(c.rect());
  // A combo box's rectangle includes its dropped-down list.
  if (c.kind() == ControlKind::ComboBox)
    rect.setHeight(std::min(rect.height(), widget->sizeHint().height()));
  widget->setGeometry(rect);
  return widget;
}

// Records the object's item index for eventFilter and routes the object's events through this
// window. Watching the same object again replaces its index.
void DialogWindow::Watch(QObject* object, std::size_t item) {
  watched_[object] = item;
  object->installEventFilter(this);
}

void DialogWindow::ConnectUserChoices(std::size_t i) {
  QWidget* widget = items_[i].widget;
  if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    // activated fires only on a user's choice. The list's currentRowChanged and the bar's
    // valueChanged also fire when mirroring sets them, which UserChose and UserScrolled ignore
    // while syncing_ is raised.
    connect(combo, &QComboBox::activated, this, [this, i](int index) { UserChose(i, index); });
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    connect(list, &QListWidget::currentRowChanged, this, [this, i](int row) { UserChose(i, row); });
  } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
    connect(bar, &QScrollBar::valueChanged, this, [this, i](int value) { UserScrolled(i, value); });
  }
}

void DialogWindow::SizeWindow() {
  // Starts from the template size. A scrolling window is widened by the bar and its height capped
  // at 9/10 of the screen's available height: a 1200-pixel template on a 1000-pixel area opens 900
  // high.
  QSize size = clientSize_;
  if (scrollBar_) {
    size.rwidth() += scrollBar_->sizeHint().width();
    if (const QScreen* display = screen())
      size.setHeight(std::min(size.height(), display->availableGeometry().height() * 9 / 10));
  }
  // Without a model dialog every field is -1, so only the computed size is used.
  const Rect given = dialog_ ? dialog_->windowRect() : Rect{-1, -1, -1, -1};
  if (given.width > 0) size.setWidth(given.width);
  if (given.height > 0) size.setHeight(given.height);
  // Only a scrolling window stays resizable; the others are fixed at the computed size.
  if (scrollBar_) {
    setMinimumSize(0, 0);
    resize(size);
  } else {
    setFixedSize(size);
  }
  // The model's position is used only when neither x nor y is -1.
  if (given.x != -1 && given.y != -1) move(given.x, given.y);
}

DialogWindow::Item* DialogWindow::ItemOf(const Control& control) {
  // Linear search by control pointer; returns null for a control without a widget here, as after
  // Detach.
  for (Item& item : items_)
    if (item.control == &control) return &item;
  return nullptr;
}

const DialogWindow::Item* DialogWindow::ItemOf(const Control& control) const {
  for (const Item& item : items_)
    if (item.control == &control) return &item;
  return nullptr;
}

QWidget* DialogWindow::widgetOf(const Control& control) const {
  const Item* item = ItemOf(control);
  return item ? item->widget : nullptr;
}

void DialogWindow::ShowAndActivate() {
  show();
  raise();
  activateWindow();
  // Runs after activation, so Qt's focus lands on the model's holder once the window can take it.
  SyncFocus();
}

// ---- Mirroring the model -------------------------------------------------------------------

void DialogWindow::ControlChanged(Control& control, ControlProperty what) {
  // Reports for controls that have no item here are ignored.
  if (Item* item = ItemOf(control)) Apply(*item, what);
}

void DialogWindow::Apply(Item& item, ControlProperty what) {
  // Blocks the signals that the widget setters below fire from coming back as user input.
  const Syncing syncing(syncing_);
  switch (what) {
    case ControlProperty::Text:
      ApplyText(item);
      // Names follow captions, and a box's name its label's text.
      for (Item& each : items_)
        each.widget->setAccessibleName(ToQt(each.control->accessibleName()));
      break;
    case ControlProperty::Enabled:
      ApplyEnabledAll();  // a group box takes the controls it holds with it
      // SyncFocus gives the focus to the window when the holder's widget is now disabled.
      SyncFocus();
      break;
    case ControlProperty::Visible:
      item.widget->setVisible(item.control->visible());
      SyncFocus();
      break;
    case ControlProperty::Checked:
      if (auto* button = qobject_cast<QAbstractButton*>(item.widget)) {
        // Push buttons stay non-checkable, so the checked state shows only on check and radio
        // buttons.
        button->setCheckable(item.control->kind() != ControlKind::PushButton);
        button->setChecked(item.control->checked());
      }
      break;
    case ControlProperty::Items:
      ApplyItems(item);
      break;
    case ControlProperty::Selection:
      ApplySelection(item);
      break;
    case ControlProperty::TextSelection:
      ApplyTextSelection(item);
      break;
    case ControlProperty::MaxLength:
      ApplyMaxLength(item);
      break;
    case ControlProperty::Colors:
      ApplyColors(item);
      break;
    case ControlProperty::Range:
    case ControlProperty::Position:
      ApplyRange(item);
      break;
    case ControlProperty::Tip:
      item.widget->setToolTip(ToQt(item.control->tip()));
      break;
    case ControlProperty::Mask:
      break;  // the model keeps the mask's literals and prompts in the text itself
    case ControlProperty::ReadOnly:
      ApplyReadOnly(item);
      break;
    case ControlProperty::Image:
      ApplyPicture(item);
      break;
  }
}

void DialogWindow::ApplyAll(Item& item) {
  const Syncing syncing(syncing_);
  const Control& c = *item.control;
  // The order matters. Items come before text, because for lists ApplyText only applies the
  // selection. The length limit comes before text, so QLineEdit does not cut a long text.
  // ApplyReadOnly also applies the colours.
  ApplyItems(item);
  ApplyMaxLength(item);
  ApplyText(item);
  ApplyRange(item);
  ApplyReadOnly(item);
  ApplyPicture(item);
  if (auto* button = qobject_cast<QAbstractButton*>(item.widget)) {
    button->setCheckable(c.kind() != ControlKind::PushButton);
    button->setChecked(c.checked());
  }
  item.widget->setToolTip(ToQt(c.tip()));
  item.widget->setEnabled(c.isEffectivelyEnabled());
  item.widget->setVisible(c.visible());
}

void DialogWindow::ApplyText(Item& item) {
  const Control& c = *item.control;
  const QString text = ToQt(c.text());
  switch (c.kind()) {
    case ControlKind::Label: {
      auto* label = static_cast<QLabel*>(item.widget);
      // With a buddy the label shows its access key; without, the "&" would show as it is.
      label->setText(label->buddy() ? text : WithoutAccessKey(text));
      break;
    }
    case ControlKind::Edit:
    case ControlKind::MaskedEdit:
    case ControlKind::IpAddress:
      // The limit is raised first, so setText does not cut a text longer than the old limit.
      ApplyMaxLength(item);
      static_cast<QLineEdit*>(item.widget)->setText(text);
      // The model's caret and selection are reapplied after setText, which moves the caret.
      ApplyTextSelection(item);
      break;
    case ControlKind::MultiLineEdit:
      // The model's CR LF line breaks are collapsed for the widget; offsets are converted the same
      // way in ApplyTextSelection.
      static_cast<QPlainTextEdit*>(item.widget)->setPlainText(DisplayText(c.text()));
      ApplyTextSelection(item);
      break;
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
      // For lists, only the selection is mirrored.
      ApplySelection(item);
      break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
    case ControlKind::PushButton:
      static_cast<QAbstractButton*>(item.widget)->setText(text);
      break;
    case ControlKind::GroupBox:
      static_cast<QGroupBox*>(item.widget)->setTitle(text);
      break;
    case ControlKind::ProgressBar:
    case ControlKind::ScrollBar:
    case ControlKind::Picture:
      break;
  }
}

void DialogWindow::ApplyEnabledAll() {
  for (Item& item : items_) item.widget->setEnabled(item.control->isEffectivelyEnabled());
}

void DialogWindow::ApplyTextSelection(Item& item) {
  const Control& c = *item.control;
  const int anchor = c.anchor();
  const int caret = c.caret();
  if (auto* edit = qobject_cast<QLineEdit*>(item.widget)) {
    if (anchor != caret) {
      // For anchor 5 and caret 2 the length is -3, a backward selection.
      edit->setSelection(anchor, caret - anchor);  // the caret where the model has it
    } else {
      edit->deselect();
      edit->setCursorPosition(caret);
    }
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(item.widget)) {
    QTextCursor cursor(text->document());
    // Model offsets count CR LF as two characters and the document counts it as one, so both ends
    // are converted.
    cursor.setPosition(ToDisplayOffset(c.text(), anchor));
    cursor.setPosition(ToDisplayOffset(c.text(), caret), QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    text->ensureCursorVisible();
  }
}

void DialogWindow::ApplyItems(Item& item) {
  const Control& c = *item.control;
  QStringList entries;
  for (const std::string& entry : c.items()) entries.append(ToQt(entry));
  if (auto* combo = qobject_cast<QComboBox*>(item.widget)) {
    // Refilling the widget changes its current index, so the model's selection is applied
    // afterwards.
    combo->clear();
    combo->addItems(entries);
  } else if (auto* list = qobject_cast<QListWidget*>(item.widget)) {
    list->clear();
    list->addItems(entries);
  } else {
    return;
  }
  ApplySelection(item);
}

void DialogWindow::ApplySelection(Item& item) {
  const int selection = item.control->selection();
  if (auto* combo = qobject_cast<QComboBox*>(item.widget)) {
    // An index of -1 leaves the combo with no current item.
    combo->setCurrentIndex(selection);
  } else if (auto* list = qobject_cast<QListWidget*>(item.widget)) {
    list->setCurrentRow(selection);
    // A negative selection also clears any highlighted rows.
    if (selection < 0) list->clearSelection();
  }
}

void DialogWindow::ApplyMaxLength(Item& item) {
  auto* edit = qobject_cast<QLineEdit*>(item.widget);
  if (!edit) return;
  // The model enforces the limit on typing; a program's own text may be longer and must show.
  constexpr int kUnlimited = 32767;
  const int limit = item.control->maxLength();
  const int length = static_cast<int>(item.control->text().size());
  // A limit of 10 with a 14-character text gives 14. Without a limit (0 or less) the widget allows
  // 32767, or more for a longer text.
  edit->setMaxLength(limit > 0 ? std::max(limit, length) : std::max(kUnlimited, length));
}

void DialogWindow::ApplyColors(Item& item) {
  const Control& c = *item.control;
  // Starts from the palette saved at creation, so a colour the model sets back to kSystemColor
  // returns to the system's.
  QPalette palette = item.palette;
  const bool base = HasBase(c);
  if (c.textColor() != kSystemColor && TakesTextColour(c.kind())) {
    const QColor colour = ToQt(c.textColor());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      // Boxes, combos and lists draw their text with Text, the others with WindowText, and buttons
      // with ButtonText. The Disabled group is left to the system, except for boxes below.
      palette.setColor(group, base ? QPalette::Text : QPalette::WindowText, colour);
      palette.setColor(group, QPalette::ButtonText, colour);
    }
  }
  QColor background;
  if (c.backColor() != kSystemColor) {
    background = ToQt(c.backColor());
  } else if (c.isBox() && c.readOnly()) {
    background = item.palette.color(QPalette::Window);  // a read-only box shows the dialog's face
  }
  if (background.isValid()) {
    palette.setColor(base ? QPalette::Base : QPalette::Window, background);
    if (c.kind() == ControlKind::PushButton) palette.setColor(QPalette::Button, background);
  }
  if (base) {
    // A disabled box reads like a read-only one: its text keeps the contrast of normal text.
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    // A disabled box also takes the dialog's face as its background, like a read-only one.
    palette.setColor(QPalette::Disabled, QPalette::Base, item.palette.color(QPalette::Window));
  }
  item.widget->setPalette(palette);
  // Other widgets paint their own background only when the model sets a colour, so otherwise the
  // parent's shows through.
  if (!base) item.widget->setAutoFillBackground(c.backColor() != kSystemColor);
}

void DialogWindow::ApplyRange(Item& item) {
  const Control& c = *item.control;
  if (auto* progress = qobject_cast<QProgressBar*>(item.widget)) {
    progress->setRange(c.minimum(), c.maximum());
    progress->setValue(c.position());
  } else if (auto* bar = qobject_cast<QScrollBar*>(item.widget)) {
    bar->setRange(c.minimum(), c.maximum());
    bar->setValue(c.position());
  }
}

void DialogWindow::ApplyReadOnly(Item& item) {
  if (auto* edit = qobject_cast<QLineEdit*>(item.widget)) {
    edit->setReadOnly(item.control->readOnly());
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(item.widget)) {
    text->setReadOnly(item.control->readOnly());
  }
  // Read-only changes a box's background in ApplyColors, so the colours are applied again.
  ApplyColors(item);
}

void DialogWindow::ApplyPicture(Item& item) {
  if (item.control->kind() != ControlKind::Picture) return;
  const QImage image = ToImage(item.control->picture());
  // A null image clears the label's pixmap.
  static_cast<QLabel*>(item.widget)
      ->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void DialogWindow::FocusChanged(Control* holder) {
  const Syncing syncing(syncing_);
  // Qt's focus is moved first, then the holder's selection is reapplied.
  SyncFocus();
  if (!holder) return;
  if (Item* item = ItemOf(*holder)) {
    ApplyTextSelection(*item);  // Qt drops a box's selection when it loses the focus
  }
}

// Qt's focus follows the model's: the holder's widget, else the window itself.
void DialogWindow::SyncFocus() {
  if (!dialog_) return;
  if (Control* holder = dialog_->focus()) {
    // A holder with no item or a disabled widget cannot take Qt's focus, so the window takes it
    // instead.
    if (Item* item = ItemOf(*holder); item && item->widget->isEnabled()) {
      // A keyboard reason: the style then draws the platform's focus mark.
      setAttribute(Qt::WA_KeyboardFocusChange);
      if (!item->widget->hasFocus()) item->widget->setFocus(Qt::TabFocusReason);
      return;
    }
  }
  // The window takes the focus back only from one of its widgets. Keys then reach eventFilter
  // through the window's own filter.
  if (focusWidget() && focusWidget() != this) setFocus(Qt::OtherFocusReason);
}

// Copies the model's scroll range and position onto the bar and moves the content up by the
// position: at 120, the content's top sits at y = -120 in the viewport.
void DialogWindow::ScrollChanged() {
  if (!dialog_ || !scrollBar_) return;
  const Syncing syncing(syncing_);
  scrollBar_->setRange(dialog_->scrollMinimum(), dialog_->scrollMaximum());
  // The page step is the viewport's height, at least 1 so that an empty viewport still gives a
  // valid step.
  scrollBar_->setPageStep(std::max(1, viewport_->height()));
  scrollBar_->setValue(dialog_->scrollPosition());
  content_->move(0, -dialog_->scrollPosition());
}

void DialogWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  if (!scrollBar_) return;
  const int barWidth = scrollBar_->sizeHint().width();
  // The viewport takes the window's width minus the bar's and the bar sits along the right edge;
  // ScrollChanged then fits the page step to the new height.
  viewport_->setGeometry(0, 0, std::max(0, width() - barWidth), height());
  scrollBar_->setGeometry(width() - barWidth, 0, barWidth, height());
  ScrollChanged();
}

// The scroll bar's line, page and thumb actions go to the model; the bar then shows the
// position the model took, not the one Qt would have moved to.
void DialogWindow::UserScrolledDialog(int action) {
  // Actions fired while the bar is set from the model are ignored.
  if (!dialog_ || syncing_ > 0) return;
  std::optional<ScrollAction> asked;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
      asked = ScrollAction::LineDown;
      break;
    case QAbstractSlider::SliderSingleStepSub:
      asked = ScrollAction::LineUp;
      break;
    case QAbstractSlider::SliderPageStepAdd:
      asked = ScrollAction::PageDown;
      break;
    case QAbstractSlider::SliderPageStepSub:
      asked = ScrollAction::PageUp;
      break;
    case QAbstractSlider::SliderMove:
      asked = ScrollAction::Thumb;
      break;
    default:
      break;
  }
  // Read before the model call, which may move the slider.
  const int thumb = scrollBar_->sliderPosition();
  if (asked) backend_.Call([this, &asked, thumb] { dialog_->ScrollBy(*asked, thumb); });
  // dialog_ is checked again because the model call may have detached the window; the slider is
  // then put where the model has scrolled to.
  if (dialog_) scrollBar_->setSliderPosition(dialog_->scrollPosition());
}

void DialogWindow::wheelEvent(QWheelEvent* e) {
  if (!dialog_ || !scrollBar_) return QDialog::wheelEvent(e);
  // One notch is 120 units: a delta of 240 gives two LineUp steps, and a delta under 120 gives
  // none. A positive delta scrolls up.
  const int notches = e->angleDelta().y() / 120;
  const ScrollAction action = notches > 0 ? ScrollAction::LineUp : ScrollAction::LineDown;
  // dialog_ is tested on each step because a scroll may detach the window.
  for (int i = 0; i < std::abs(notches) && dialog_; ++i)
    backend_.Call([this, action] { dialog_->ScrollBy(action); });
  e->accept();
}

void DialogWindow::CaptionChanged() {
  if (dialog_) setWindowTitle(ToQt(dialog_->caption()));
}

void DialogWindow::GeometryChanged() {
  SizeWindow();
}

// ---- User input ----------------------------------------------------------------------------

bool DialogWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && dialog_) {
    // A modeless window the user brings forward becomes the toolkit's active window.
    if (!dialog_->isModal()) backend_.Call([this] { dialog_->toolkit().Activate(*dialog_); });
    // Runs for modal windows too, so each activation puts Qt's focus back on the model's holder.
    SyncFocus();
  }
  return QDialog::event(e);
}

void DialogWindow::closeEvent(QCloseEvent* e) {
  e->ignore();  // the model decides whether the window goes
  // The model decides through CloseBox; the close event itself never closes the window.
  if (dialog_) backend_.Call([this] { dialog_->CloseBox(); });
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* e) {
  if (!dialog_) {
    // The model dialog is gone: nothing reaches a widget any more.
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        return true;
      default:
        return false;
    }
  }
  const auto found = watched_.find(watched);
  // Null for the window itself and for any object not in watched_; an index beyond items_ also
  // gives null.
  Item* item =
      found != watched_.end() && found->second < items_.size() ? &items_[found->second] : nullptr;
  switch (e->type()) {
    case QEvent::ShortcutOverride:
      // Every key, Alt+letter included, comes to the model as a key press, never as a shortcut.
      e->accept();
      return true;
    case QEvent::KeyPress:
      // OnKey consumes the press unless a focused list, combo or scroll bar takes it as a
      // navigation key.
      return OnKey(item, *static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease:
      // Releases are consumed, except those that the same test passes to the widget, so the widget
      // sees the release of a navigation key it was given.
      return !(item && PassesToWidget(*item, *static_cast<QKeyEvent*>(e)));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // Mouse events on the window itself, with no item, go on to Qt.
      return item && OnMouse(*item, watched, *static_cast<QMouseEvent*>(e));
    case QEvent::Wheel:
      return item && item->control->kind() == ControlKind::ComboBox;  // would choose an item
    case QEvent::ContextMenu:
      // Only boxes get the model's menu; other widgets keep Qt's handling.
      if (!item || !item->control->isBox()) return false;
      ShowContextMenu(*item, static_cast<QContextMenuEvent*>(e)->pos());
      return true;
    case QEvent::InputMethod:
      return item && item->control->isBox();  // would edit behind the model's back
    default:
      return false;
  }
}

// Navigation keys of a list, combo or scroll bar that holds the focus work the widget itself;
// what the user then chooses comes into the model as a choice or a scroll.
bool DialogWindow::PassesToWidget(const Item& item, const QKeyEvent& e) const {
  // Navigation keys reach only the widget of the control that holds the model's focus.
  if (!dialog_ || dialog_->focus() != item.control) return false;
  const int key = e.key();
  switch (item.control->kind()) {
    case ControlKind::ComboBox:  // the model chooses; the widget only drops its list down
      // F4 or Alt+Down drops the list; every other key goes to the model.
      return key == Qt::Key_F4 || (key == Qt::Key_Down && e.modifiers().testFlag(Qt::AltModifier));
    case ControlKind::ListBox:
      return (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home ||
              key == Qt::Key_End) &&
             !e.modifiers().testFlag(Qt::AltModifier);
    case ControlKind::ScrollBar:
      return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
             key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End;
    default:
      return false;
  }
}

bool DialogWindow::OnKey(Item* item, QKeyEvent& e) {
  if (item && PassesToWidget(*item, e)) return false;
  // intent.keys may hold several keys, which are pressed in order.
  const KeyIntent intent = Interpret(e);
  backend_.Call([this, &intent] {
    for (const Key& key : intent.keys) {
      // Stops if a key has closed the model dialog and detached the window.
      if (!dialog_) break;
      dialog_->PressKey(key);
    }
  });
  // The event is consumed even when no key results, so the Qt widget never edits on its own.
  return true;
}

// The platform's context menu of a box: the same editing commands as the keys, sent as keys.
void DialogWindow::ShowContextMenu(Item& item, QPoint at) {
  Control& box = *item.control;
  // The right-click first clicks the box in the model, which may move the focus there; the menu
  // opens only if the box then holds the focus.
  backend_.Call([this, &box] { dialog_->Click(box.id()); });
  if (!dialog_ || dialog_->focus() != &box) return;
  const bool editable = !box.readOnly();
  const bool selected = box.selectionLength() > 0;
  // A password box never offers Cut or Copy.
  const bool secret = box.style().password;
  struct Command {
    const char* text;
    Key key;
    bool enabled;
  };
  // Each command is sent as the key it stands for, so Copy is Ctrl+C as Key{'c', false, true};
  // menu and keyboard then share PressKey's handling. An entry with null text is a separator.
  const Command commands[] = {
      {"&Undo", Key{'z', false, true}, editable && box.canUndo()},
      {"&Redo", Key{'y', false, true}, editable && box.canRedo()},
      {nullptr, Key{}, false},
      {"Cu&t", Key{'x', false, true}, editable && selected && !secret},
      {"&Copy", Key{'c', false, true}, selected && !secret},
      {"&Paste", Key{'v', false, true}, editable && !backend_.ClipboardText().empty()},
      {"&Delete", Key{Key::kDelete}, editable && selected},
      {nullptr, Key{}, false},
      {"Select &All", Key{'a', false, true}, !box.text().empty()},
  };
  QMenu menu(this);
  for (const Command& command : commands) {
    if (!command.text) {
      menu.addSeparator();
      continue;
    }
    // The "&" in each title marks the menu entry's access key for Qt.
    QAction* action = menu.addAction(QString::fromLatin1(command.text));
    action->setEnabled(command.enabled);
    const Key key = command.key;
    connect(action, &QAction::triggered, this, [this, key] {
      // dialog_ is tested because the window may have been detached while the menu was open.
      if (dialog_) backend_.Call([this, key] { dialog_->PressKey(key); });
    });
  }
  // exec blocks until the menu closes; the chosen entry's key is pressed while it runs.
  menu.exec(item.widget->mapToGlobal(at));
}

// Returns a model offset. A QLineEdit gives its own position; a QPlainTextEdit's position is
// mapped into its viewport when it came from the edit itself, then converted from display to model
// offset. Other kinds give 0.
int DialogWindow::TextOffsetAt(const Item& item, QObject* watched, QPoint position) const {
  if (auto* edit = qobject_cast<QLineEdit*>(item.widget)) return edit->cursorPositionAt(position);
  if (auto* text = qobject_cast<QPlainTextEdit*>(item.widget)) {
    const QPoint inViewport =
        watched == text->viewport() ? position : text->viewport()->mapFrom(text, position);
    return FromDisplayOffset(item.control->text(), text->cursorForPosition(inViewport).position());
  }
  return 0;
}

bool DialogWindow::OnMouse(Item& item, QObject* watched, QMouseEvent& e) {
  Control& c = *item.control;
  const QEvent::Type type = e.type();
  const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  const bool left = e.button() == Qt::LeftButton;
  const int id = c.id();

  // Buttons are worked by hand. A left press records pressed_, a move shows the button down only
  // while the pointer is over it, and a left release inside it clicks in the model. Every button
  // event is consumed, so Qt never clicks on its own.
  if (IsButton(c.kind())) {
    auto* button = static_cast<QAbstractButton*>(item.widget);
    if (press && left) {
      pressed_ = button;
      button->setDown(true);
    } else if (type == QEvent::MouseMove && pressed_ == button) {
      button->setDown(button->rect().contains(e.position().toPoint()));
    } else if (type == QEvent::MouseButtonRelease && left && pressed_ == button) {
      pressed_ = nullptr;
      button->setDown(false);
      // A click is a press and a release on the button, as the dialog manager has it.
      if (button->rect().contains(e.position().toPoint()))
        backend_.Call([this, id] { dialog_->Click(id); });
    }
    return true;
  }
  if (c.isBox()) {
    if (type == QEvent::MouseButtonDblClick && left) {
      const int offset = TextOffsetAt(item, watched, e.position().toPoint());
      // A double click ends any drag; the model selects the word at the offset.
      dragAnchor_ = -1;
      backend_.Call([this, id, offset] { dialog_->DoubleClickWord(id, offset); });
    } else if (press && left) {
      const QPoint at = e.position().toPoint();
      backend_.Call([this, &item, &c, watched, at, id] {
        dialog_->Click(id);
        // The click may have closed the dialog or sent the focus elsewhere; only if this box holds
        // the focus does the press set the anchor as an empty selection.
        if (!dialog_ || dialog_->focus() != &c) return;
        dragAnchor_ = TextOffsetAt(item, watched, at);
        c.SetTextSelection(dragAnchor_, 0);
      });
    } else if (type == QEvent::MouseMove && dragAnchor_ >= 0 &&
               e.buttons().testFlag(Qt::LeftButton) && dialog_->focus() == &c) {
      const int to = TextOffsetAt(item, watched, e.position().toPoint());
      backend_.Call([&c, this, to] { c.SelectFromTo(dragAnchor_, to); });
    } else if (type == QEvent::MouseButtonRelease) {
      // Any release ends the drag.
      dragAnchor_ = -1;
    }
    // Boxes consume every mouse event, so Qt never moves a caret or selection itself.
    return true;
  }
  if (c.kind() == ControlKind::ComboBox || c.kind() == ControlKind::ListBox ||
      c.kind() == ControlKind::ScrollBar) {
    // Only a left press goes to the model; moves, releases and other buttons reach the widget.
    if (!(press && left)) return false;
    backend_.Call([this, id] { dialog_->Click(id); });
    // Qt works the widget (drops the list, picks the item) only once the model gave it the focus.
    return !(dialog_ && dialog_->focus() == &c);
  }
  return false;
}

void DialogWindow::UserChose(std::size_t i, int index) {
  // Choices fired while mirroring, or after the window was detached, are ignored.
  if (syncing_ > 0 || !dialog_ || i >= items_.size()) return;
  const int id = items_[i].control->id();
  backend_.Call([this, id, index] { dialog_->Choose(id, index); });
  // The model may have refused the choice (the focus could not move): show what it holds.
  if (dialog_ && i < items_.size()) {
    const Syncing syncing(syncing_);
    ApplySelection(items_[i]);
  }
}

// Like UserChose: the model gets the position, then the bar is reset to the range and position the
// model kept.
void DialogWindow::UserScrolled(std::size_t i, int position) {
  if (syncing_ > 0 || !dialog_ || i >= items_.size()) return;
  const int id = items_[i].control->id();
  backend_.Call([this, id, position] { dialog_->Scroll(id, position); });
  if (dialog_ && i < items_.size()) {
    const Syncing syncing(syncing_);
    ApplyRange(items_[i]);
  }
}

}  // namespace ui::qt
