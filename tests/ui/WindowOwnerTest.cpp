#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

#include "support/QtTestSupport.h"
#include "ui/WindowOwner.h"

namespace kodra {
namespace {

TEST(WindowOwner, OneInstancePerNameBroughtForwardNotRebuilt) {
  testing::TestApp();
  WindowOwner owner;
  int made = 0;
  auto make = [&] {
    ++made;
    return new QWidget;
  };
  bool created = false;
  QWidget* first = owner.Show("frmAbout", make, &created);
  EXPECT_TRUE(created);
  first->showMinimized();
  QWidget* again = owner.Show("frmAbout", make, &created);
  EXPECT_FALSE(created);
  EXPECT_EQ(again, first);
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(again->isMinimized());

  // Closed, it is built anew on the next request.
  QPointer<QWidget> closed(first);
  first->close();
  EXPECT_EQ(owner.Find("frmAbout"), nullptr);
  owner.Show("frmAbout", make, &created);
  EXPECT_TRUE(created);
  EXPECT_EQ(made, 2);
  owner.CloseAllExcept(nullptr);
}

TEST(WindowOwner, ClosesTheOthersMostRecentFirst) {
  testing::TestApp();
  WindowOwner owner;
  QWidget main;
  main.show();
  owner.Adopt("frmMain", &main);
  QStringList closedOrder;
  for (const char* name : {"frmReport", "frmUserData", "frmAbout"}) {
    owner.Show(name, [&, name] {
      auto* w = new QWidget;
      QObject::connect(w, &QObject::destroyed, [&, name] { closedOrder << name; });
      return w;
    });
  }
  EXPECT_EQ(owner.OpenNames(), QStringList({"frmMain", "frmReport", "frmUserData", "frmAbout"}));
  owner.CloseAllExcept(&main);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(closedOrder, QStringList({"frmAbout", "frmUserData", "frmReport"}));
  EXPECT_EQ(owner.OpenNames(), QStringList({"frmMain"}));
  EXPECT_TRUE(main.isVisible());
}

}  // namespace
}  // namespace kodra
