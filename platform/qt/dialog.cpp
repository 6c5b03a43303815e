#include "platform/dialog.h"

#include <QShortcut>
#include <QVBoxLayout>

#include "platform/qt/conversions.h"
#include "platform/qt/dialog_impl.h"
#include "platform/qt/images_impl.h"
#include "platform/work_scope.h"

namespace platform {

Dialog::Impl::Impl(Dialog& owner, const DialogTemplate& dialogTemplate)
    : owner(owner), window(std::make_unique<qt::DialogWindow>()) {
  window->setWindowTitle(qt::ToQString(dialogTemplate.title));
  BuildLayout(dialogTemplate);
  ConnectHandlers(dialogTemplate);
  SetInitialSize(dialogTemplate);
}

Dialog::Impl::~Impl() = default;

// The label and the bar are not part of the layout: they keep the places that they
// are given at the start, below the client area's initial size, whatever the size of
// the window. The layout keeps the strip that holds them free at the bottom while they
// are shown, and gives it to the client area while they are hidden.
void Dialog::Impl::BuildLayout(const DialogTemplate& dialogTemplate) {
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  menuBar = new QMenuBar;
  menu = std::make_unique<qt::MenuCommands>(*menuBar, dialogTemplate.menu,
                                            [this](int id) { owner.OnCommand(id); });
  layout->setMenuBar(menuBar);
  client = new qt::ClientArea(QSize(dialogTemplate.clientWidth, dialogTemplate.clientHeight));
  layout->addWidget(client, 1);

  label = new QLabel(qt::ToQString(dialogTemplate.progressLabel), window.get());
  bar = new QProgressBar(window.get());
  PlanProgressRow(dialogTemplate);
  rowStrip = new QSpacerItem(0, RowStripHeight(), QSizePolicy::Minimum, QSizePolicy::Fixed);
  layout->addSpacerItem(rowStrip);
}

// In client coordinates: the label at the left, the bar in the rest of the width.
void Dialog::Impl::PlanProgressRow(const DialogTemplate& dialogTemplate) {
  const QSize labelSize = label->sizeHint();
  const int top = dialogTemplate.clientHeight + kRowMargin;
  labelPlace = QRect(QPoint(kRowIndent, top), labelSize);
  const int barLeft = labelPlace.right() + 1 + kRowIndent;
  barPlace =
      QRect(barLeft, top, dialogTemplate.clientWidth - kRowIndent - barLeft, labelSize.height());
  for (QWidget* part : {static_cast<QWidget*>(label), static_cast<QWidget*>(bar)}) {
    part->setAttribute(Qt::WA_TransparentForMouseEvents);
    part->raise();
  }
}

// The client area's corner moves down when the menu bar takes a second line; the row
// moves with it, as controls stay put in client coordinates.
void Dialog::Impl::PlaceProgressRow() {
  label->setGeometry(labelPlace.translated(client->pos()));
  bar->setGeometry(barPlace.translated(client->pos()));
}

// The window gets its size before it is shown, so that it can be measured then.
void Dialog::Impl::SetInitialSize(const DialogTemplate& dialogTemplate) {
  const int height = menuBar->sizeHint().height() + dialogTemplate.clientHeight + RowStripHeight();
  window->resize(dialogTemplate.clientWidth, height);
  window->layout()->activate();
  PlaceProgressRow();
}

void Dialog::Impl::ShowRow(bool shown) {
  label->setVisible(shown);
  bar->setVisible(shown);
  rowStrip->changeSize(0, shown ? RowStripHeight() : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  window->layout()->invalidate();
  window->layout()->activate();
}

void Dialog::Impl::ConnectHandlers(const DialogTemplate& dialogTemplate) {
  progress = std::make_unique<qt::QtProgressBar>(*bar);
  client->onPaint = [this] { Paint(); };
  window->onLeftButtonDown = [this](QPoint inWindow) {
    const QPoint point = inWindow - client->pos();
    if (working) {
      heldClicks.push_back(point);
      return;
    }
    owner.OnLeftPress(Point{point.x(), point.y()});
  };
  window->onPointerMove = [this](QPoint inWindow, bool leftHeld) {
    const QPoint point = inWindow - client->pos();
    owner.OnPointerMove(Point{point.x(), point.y()}, leftHeld);
  };
  window->onLeftButtonUp = [this](QPoint inWindow) {
    const QPoint point = inWindow - client->pos();
    owner.OnLeftRelease(Point{point.x(), point.y()});
  };
  // A menu bar that takes a second line, or gives one up, changes the client area's
  // place only at a later layout pass; the size is reported once the layout holds the
  // final places, so that the program repaints the area at its final size.
  window->onSize = [this] {
    window->layout()->invalidate();
    window->layout()->activate();
    PlaceProgressRow();
    owner.OnSize();
  };
  window->onKey = [this](DialogKey key) { return owner.OnKey(key); };
  window->onCloseRequest = [this](QDialog::DialogCode code) {
    owner.OnCloseRequest(code == QDialog::Accepted ? kDialogOk : kDialogCancel);
  };
  QObject::connect(window.get(), &QDialog::finished, window.get(), [this] {
    if (working && stopWork) stopWork();
  });
  if (dialogTemplate.helpCommandId != 0) {
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window.get());
    const int id = dialogTemplate.helpCommandId;
    QObject::connect(help, &QShortcut::activated, window.get(),
                     [this, id] { owner.OnCommand(id); });
  }
}

void Dialog::Impl::Initialise() {
  if (initialised) return;
  initialised = true;
  owner.OnOpen();
}

// Drawing in a paint shows itself through repaints of the client area, which must not
// start the paint handler over again.
void Dialog::Impl::Paint() {
  if (painting) return;
  painting = true;
  owner.OnPaint();
  client->Validate();
  painting = false;
}

Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : impl_(std::make_unique<Impl>(*this, dialogTemplate)) {}

Dialog::~Dialog() = default;

int Dialog::Run() {
  impl_->Initialise();
  return impl_->window->exec();
}

void Dialog::End(int result) {
  impl_->window->done(result);
}

Rect Dialog::ScreenRect() const {
  return qt::ToRect(impl_->window->geometry());
}

Rect Dialog::ClientRect() const {
  return qt::ToRect(impl_->client->rect());
}

bool Dialog::IsMinimised() const {
  return impl_->window->isMinimized();
}

void Dialog::SetIcon(const Icon& icon) {
  if (icon.IsLoaded()) impl_->window->setWindowIcon(QIcon(icon.impl()->pixmap));
}

void Dialog::SetTitle(const std::string& title) {
  impl_->window->setWindowTitle(qt::ToQString(title));
}

// The window keeps what lies around the client area: the menu bar and the row's strip.
// A maximised window is given its normal state first, which alone takes a size.
void Dialog::SetClientSize(int width, int height) {
  QWidget& window = *impl_->window;
  if (window.isMaximized() || window.isFullScreen()) window.showNormal();
  const QSize around = window.size() - impl_->client->size();
  window.resize(around.width() + width, around.height() + height);
}

void Dialog::SetMinimumClientSize(int width, int height) {
  QWidget& window = *impl_->window;
  if (width <= 0 && height <= 0) {
    window.setMinimumSize(0, 0);
    return;
  }
  const QSize around = window.size() - impl_->client->size();
  window.setMinimumSize(around.width() + width, around.height() + height);
}

void Dialog::ShowProgressRow(bool shown) {
  impl_->ShowRow(shown);
}

void Dialog::SetMenuItemChecked(int commandId, bool checked) {
  impl_->menu->SetChecked(commandId, checked);
}

bool Dialog::IsMenuItemChecked(int commandId) const {
  return impl_->menu->IsChecked(commandId);
}

void Dialog::MarkForPainting(const Rect& rect, bool erase) {
  impl_->client->Invalidate(qt::ToQRect(rect), erase);
}

void Dialog::PaintMarked() {
  if (impl_->client->HasInvalid() && impl_->client->isVisible()) impl_->Paint();
}

ProgressBar& Dialog::Progress() {
  return *impl_->progress;
}

// A click that reaches the dialog while work runs is held back until the handler that
// started the work is done, as it would have waited on a busy window.
void Dialog::Impl::WhileWorking(const std::function<void()>& run,
                                const std::function<void()>& stop) {
  {
    const WorkScope scope(working, stopWork, stop);
    run();
  }
  QMetaObject::invokeMethod(
      window.get(), [this] { HandleHeldClicks(); }, Qt::QueuedConnection);
}

// Work that starts before the held clicks come round keeps them until it ends.
void Dialog::Impl::HandleHeldClicks() {
  if (working) return;
  std::vector<QPoint> held;
  std::swap(held, heldClicks);
  for (const QPoint point : held) owner.OnLeftPress(Point{point.x(), point.y()});
}

void Dialog::WhileWorking(const std::function<void()>& run, const std::function<void()>& stop) {
  impl_->WhileWorking(run, stop);
}

}  // namespace platform
