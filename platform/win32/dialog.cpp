#include "platform/dialog.h"

#include "platform/win32/dialog_impl.h"
#include "platform/win32/images_impl.h"
#include "platform/win32/text.h"

namespace platform {

Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : impl_(std::make_unique<Impl>(*this, dialogTemplate)) {}

Dialog::~Dialog() = default;

int Dialog::Run() {
  impl_->Show();
  impl_->RunModalLoop();
  return impl_->result;
}

void Dialog::End(int result) {
  impl_->End(result);
}

// In logical pixels, as the program measures its window with them.
Rect Dialog::ScreenRect() const {
  return impl_->scale.ToLogical(impl_->DialogRect());
}

Rect Dialog::ClientRect() const {
  return impl_->LogicalClientRect();
}

bool Dialog::IsMinimised() const {
  return ::IsIconic(impl_->window) != FALSE;
}

void Dialog::SetIcon(const Icon& icon) {
  if (!icon.IsLoaded()) return;
  SendMessageW(impl_->window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon.impl()->bigIcon));
  SendMessageW(impl_->window, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(icon.impl()->smallIcon));
}

void Dialog::SetTitle(const std::string& title) {
  SetWindowTextW(impl_->window, win32::Widen(title).c_str());
}

void Dialog::SetClientSize(int width, int height) {
  impl_->ResizeClient(width, height);
}

void Dialog::SetMinimumClientSize(int width, int height) {
  impl_->minClientWidth = width;
  impl_->minClientHeight = height;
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
  impl_->Invalidate(rect, erase);
}

void Dialog::PaintMarked() {
  if (impl_->HasInvalid() && IsWindowVisible(impl_->window)) impl_->Paint();
}

ProgressBar& Dialog::Progress() {
  return *impl_->progress;
}

void Dialog::WhileWorking(const std::function<void()>& run, const std::function<void()>& stop) {
  impl_->WhileWorking(run, stop);
}

}  // namespace platform
