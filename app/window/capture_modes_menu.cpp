// SPDX-License-Identifier: GPL-3.0-or-later
// The capture modes beyond the form's Desktop and Window: Region, All
// Screens and a Screen submenu in the Capture menu and the tray's pop-up,
// and the Delay and Pointer settings beside them.
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "app/region/region_selection.h"
#include "app/settings/capture_settings.h"
#include "app/text/message_texts.h"
#include "app/window/image_list.h"
#include "app/window/sdi_main.h"
#include "app/window/tray_icon.h"

namespace kapto {

namespace {

// The delays offered; a stored one between them is added where it belongs.
constexpr int OfferedDelays[] = {0, 1, 2, 3, 5, 10, 30, 60};

// The captions are looked up in QObject's translation context, as this is no member of the form. 1
// has a text of its own, so 5 gives "5 Seconds" but 1 gives "1 Second".
QString DelayCaption(int seconds) {
  if (seconds == 0) return QObject::tr("No Delay");
  return seconds == 1 ? QObject::tr("1 Second") : QObject::tr("%1 Seconds").arg(seconds);
}

}  // namespace

// Has to run before SetCaptureSource and ApplyCaptureSettings, which use the pointer1_ and
// delayItems_ made here. The form's Capture menu and PopupMenu1 must exist by then.
void TSDIAppForm::BuildCaptureModes() {
  using I = TImageIndex;
  auto* capture = findChild<QMenu*>("Capture");
  auto* tray = PopupMenu1;
  // The pop-up's additions go in front of this action, in the order of the calls below; the
  // Capture menu takes its own at the end.
  QAction* beforeTray = tray->findChild<QAction*>("N3");

  const auto command = [this](const char* component, const QString& caption,
                              void (TSDIAppForm::*handler)(), I image) {
    QAction* action = AddCommand(this, component, caption, {}, handler);
    removeAction(action);  // made here, shown in the menus only
    action->setIcon(ImageListIcon(image));
    return action;
  };
  capture->addAction(
      command("Region1", tr("Region"), &TSDIAppForm::Region1Click, I::CaptureDesktop));
  capture->addAction(
      command("AllScreens1", tr("All Screens"), &TSDIAppForm::AllScreens1Click, I::CaptureDesktop));
  tray->insertAction(beforeTray, command("GetRegion1", tr("Get Region"), &TSDIAppForm::Region1Click,
                                         I::CaptureDesktop));
  tray->insertAction(beforeTray, command("GetAllScreens1", tr("Get All Screens"),
                                         &TSDIAppForm::AllScreens1Click, I::CaptureDesktop));

  // One item per screen, by name, listed as the menu opens: screens come
  // and go.
  for (auto [menu, component, caption] : {std::tuple{capture, "Screen1", tr("Screen")},
                                          std::tuple{tray, "GetScreen1", tr("Get Screen")}}) {
    // The submenu starts empty, and FillScreenMenu fills it on aboutToShow. The lambda keeps the
    // pointer by value because the loop variable is gone by then.
    auto* screens = new QMenu(caption, this);
    screens->setObjectName(component);
    screens->menuAction()->setObjectName(component);
    connect(screens, &QMenu::aboutToShow, this, [this, screens] { FillScreenMenu(screens); });
    // A null position appends, which puts the submenu after All Screens in the Capture menu.
    menu->insertMenu(menu == tray ? beforeTray : nullptr, screens);
  }

  // Delay and Pointer: one set of items, in both menus.
  auto* separator = new QAction(this);
  separator->setObjectName("N5");
  separator->setSeparator(true);
  capture->addAction(separator);
  delay1_ = new QMenu(tr("Delay"), this);
  delay1_->setObjectName("Delay1");
  delay1_->menuAction()->setObjectName("Delay1");
  // An action group is exclusive by default: checking one delay unchecks the one before.
  auto* delays = new QActionGroup(delay1_);
  for (int seconds : OfferedDelays) {
    QAction* item = delay1_->addAction(DelayCaption(seconds));
    item->setObjectName(QStringLiteral("Delay%1s").arg(seconds));
    item->setCheckable(true);
    item->setData(seconds);
    delays->addAction(item);
    // triggered comes from the user's choice, not from setChecked, so the check mark set in
    // ApplyCaptureSettings does not come back here and save again.
    connect(item, &QAction::triggered, this, [this, seconds] {
      Run([this, seconds] {
        // Starts from the current settings, so that a new delay leaves the pointer choice as it
        // was. They are applied before they are saved: if saving throws, the choice already holds
        // for this session.
        TCaptureSettings settings = captureSettings_;
        settings.delaySeconds = seconds;
        ApplyCaptureSettings(settings);
        SaveCaptureSettings(platform_.registry, settings);
      });
    });
    delayItems_.push_back(item);
  }
  capture->addMenu(delay1_);
  pointer1_ = new QAction(tr("Pointer"), this);
  pointer1_->setObjectName("Pointer1");
  pointer1_->setCheckable(true);
  pointer1_->setStatusTip(tr("Shows the mouse pointer in the pictures"));
  // `checked` is the state after the click, as Qt toggles a checkable action before it emits
  // triggered.
  connect(pointer1_, &QAction::triggered, this, [this](bool checked) {
    Run([this, checked] {
      TCaptureSettings settings = captureSettings_;
      settings.pointer = checked;
      ApplyCaptureSettings(settings);
      SaveCaptureSettings(platform_.registry, settings);
    });
  });
  capture->addAction(pointer1_);
  // The same menu and action objects as in the Capture menu, so the check marks agree in both
  // places without being copied.
  tray->insertMenu(beforeTray, delay1_);
  tray->insertAction(beforeTray, pointer1_);
}

// Rebuilds the list at each opening. clear() deletes the items of the last time, which belong to
// this menu alone; before a grabber is set the menu stays empty.
void TSDIAppForm::FillScreenMenu(QMenu* menu) {
  menu->clear();
  if (grabber_ == nullptr) return;
  std::vector<TScreenArea> screens;
  Run([&] { screens = grabber_->Screens(); });
  for (const TScreenArea& screen : screens) {
    const QString name = QString::fromStdString(screen.name);
    QAction* item = menu->addAction(name);
    item->setObjectName("Screen_" + name);
    item->setStatusTip(tr("Captures the screen %1 (%2x%3)")
                           .arg(name)
                           .arg(screen.layout.Width())
                           .arg(screen.layout.Height()));
    // The name is copied into the handler, since the list of screens is local and gone when an
    // item is chosen. ScreenClick thus gets a name, not a position that may have shifted.
    connect(item, &QAction::triggered, this,
            [this, name = screen.name] { Run([&] { ScreenClick(name); }); });
  }
}

// Keeps a pointer to the grabber, which must therefore outlive its use by the form. The stored
// settings are applied last, because ApplyCaptureSettings reads from pointer1_ whether the pointer
// can be shown.
void TSDIAppForm::SetCaptureSource(TScreenGrabber& grabber) {
  grabber_ = &grabber;
  picture_->SetCaptureSource(grabber, SelectRegion);
  // At 0 seconds left the text is empty, which clears both the tray's hint and the status bar.
  picture_->OnCountdown = [this](int secondsLeft) {
    const QString text = secondsLeft > 0 ? tr("Capture in %1 s").arg(secondsLeft) : QString();
    trayIcon_->SetHint(text);
    statusBar()->showMessage(text);
  };
  const TCaptureAbilities abilities = grabber.Abilities();
  if (!abilities.pointer) {
    pointer1_->setEnabled(false);
    pointer1_->setStatusTip(
        tr("The pointer cannot be shown: %1").arg(TranslatedMessage(abilities.noPointer)));
    pointer1_->setToolTip(pointer1_->statusTip());
  }
  ApplyCaptureSettings(LoadCaptureSettings(platform_.registry));
}

// Brings the picture, the grabber and the menus in line with `settings`, without saving them.
// captureSettings_ keeps the pointer wish even where the pointer cannot be shown, so choosing a
// delay later saves that wish unchanged.
void TSDIAppForm::ApplyCaptureSettings(const TCaptureSettings& settings) {
  captureSettings_ = settings;
  picture_->CaptureDelaySeconds = settings.delaySeconds;
  if (grabber_ != nullptr) grabber_->IncludePointer(settings.pointer && pointer1_->isEnabled());
  pointer1_->setChecked(settings.pointer && pointer1_->isEnabled());
  QAction* chosen = nullptr;
  // With 5 stored, the item whose data is 5 is found; with 7 none matches, and an item "7 Seconds"
  // is made below.
  for (QAction* item : delayItems_)
    if (item->data().toInt() == settings.delaySeconds) chosen = item;
  if (chosen == nullptr) {
    // A stored delay the menu does not offer: an item of its own.
    chosen = new QAction(DelayCaption(settings.delaySeconds), delayItems_.front()->actionGroup());
    chosen->setCheckable(true);
    // The delay is kept as data like that of the other items, so applying 7 again finds this item
    // instead of adding a second one.
    chosen->setData(settings.delaySeconds);
    delay1_->addAction(chosen);
    delayItems_.push_back(chosen);
  }
  // Unchecks the former delay through the group, which the new item joined by having it as its
  // parent.
  chosen->setChecked(true);
}

}  // namespace kapto
