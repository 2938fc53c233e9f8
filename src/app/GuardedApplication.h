// The application object of svd-browser: an allocation that fails while a
// window handles an event (a large comparison, a long list) ends that one
// action with a warning instead of the program, and every window stays.
#pragma once

#include <QApplication>

namespace app {

class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

signals:
    // After the warning for an action that ran out of memory was shown.
    void ranOutOfMemory();
};

}  // namespace app
