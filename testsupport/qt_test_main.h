// The main of a test program whose tests draw real Qt windows: Qt runs offscreen (also
// when CTest only lists the tests) under one QApplication for every test. A test program
// defines `int main(int argc, char** argv) { return testsupport::QtTestMain(argc, argv); }`.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

namespace testsupport {

inline int QtTestMain(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace testsupport
