/*
 * Builds one shared pool on the first call, with at least two threads so that one long job leaves
 * another free.
 */
#include "gui/WorkThreads.h"

#include <QThread>

#include <algorithm>

namespace gui {

namespace {

struct WorkPool : QThreadPool {
    WorkPool() {
        setObjectName("workThreads");
        setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    }
};

}  // namespace

QThreadPool& workThreads() {
    static WorkPool pool;
    return pool;
}

}  // namespace gui
