#include "platform/application.h"

#include <QApplication>

namespace platform {

struct Application::Impl {
  Impl(int& argc, char** argv) : application(argc, argv) {}
  QApplication application;
};

Application::Application(int& argc, char** argv, const std::string& name)
    : impl_(std::make_unique<Impl>(argc, argv)) {
  RememberName(name);
  QApplication::setApplicationName(QString::fromStdString(name));
}

Application::~Application() = default;

}  // namespace platform
