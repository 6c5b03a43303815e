#include "platform/application.h"

#include <QApplication>

namespace platform {

namespace {

std::string& StoredName() {
  static std::string name;
  return name;
}

}  // namespace

struct Application::Impl {
  Impl(int& argc, char** argv) : application(argc, argv) {}
  QApplication application;
};

Application::Application(int& argc, char** argv, const std::string& name)
    : impl_(std::make_unique<Impl>(argc, argv)) {
  StoredName() = name;
  QApplication::setApplicationName(QString::fromStdString(name));
}

Application::~Application() = default;

const std::string& ApplicationName() {
  return StoredName();
}

}  // namespace platform
