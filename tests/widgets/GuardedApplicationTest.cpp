// An allocation that fails in an event handler ends that action with a
// warning; the program and its windows go on.
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <new>

#include "app/GuardedApplication.h"

namespace {

// Runs out of memory on every user event.
class Greedy : public QObject {
protected:
    // The exception leaves from inside event delivery, as one from a real handler would. Events of
    // other types are handled as usual.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) throw std::bad_alloc();
        return QObject::event(event);
    }
};

}  // namespace

// Posts an event whose handler throws std::bad_alloc, then checks that the application reports it
// and both windows stay visible.
class GuardedApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void runningOutOfMemoryWarnsAndKeepsTheWindows() {
        QWidget first;
        first.setObjectName("first");
        QWidget second;
        first.show();
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QString warning;
        QTimer closer;
        closer.setInterval(20);
        // The warning is a modal box that waits for an answer, so the timer looks for it every 20
        // ms, keeps its text and closes it.
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warning = box->text();
                box->done(0);
            }
        });
        closer.start();
        auto* application = qobject_cast<app::GuardedApplication*>(QCoreApplication::instance());
        QVERIFY(application != nullptr);
        QSignalSpy warned(application, &app::GuardedApplication::ranOutOfMemory);
        Greedy greedy;
        // The queue owns the event. It is delivered once wait() runs the event loop, so greedy
        // must still exist then.
        QCoreApplication::postEvent(&greedy, new QEvent(QEvent::User));
        QVERIFY(warned.wait(5000));
        QVERIFY2(warning.contains("not enough memory"), qPrintable(warning));
        QVERIFY(first.isVisible());
        QVERIFY(second.isVisible());
        // Events still flow.
        bool later = false;
        QTimer::singleShot(0, [&] { later = true; });
        QTRY_VERIFY(later);
    }
};

// Written out because QTEST_MAIN would create a plain QApplication, and the cast to
// GuardedApplication in the test would give null.
int main(int argc, char** argv) {
    app::GuardedApplication application(argc, argv);
    GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GuardedApplicationTest.moc"
