#include "output/PageLoop.h"

#include <algorithm>
#include <vector>

#include "platform/Printer.h"
#include "render/DataMetric.h"
#include "render/RenderEngine.h"
#include "render/RenderHost.h"

namespace quillstone {

namespace {
// Restores the current page and the busy flag however the loop ends.
class LoopScope {
public:
    explicit LoopScope(RenderEngine& engine) : m_engine(engine) {
        m_engine.setPrinting(true);
        if (auto data = m_engine.dataSet()) m_savedPage = data->CurrentPage();
    }
    ~LoopScope() {
        if (auto data = m_engine.dataSet()) data->SetCurrentPage(m_savedPage);
        m_engine.setPrinting(false);
    }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;

private:
    RenderEngine& m_engine;
    int32_t m_savedPage = 0;
};
} // namespace

bool PageLoop::run(PrintTarget* target) {
    LoopScope scope(m_engine);
    m_engine.startRun();
    m_engine.prepareData();
    m_engine.ensureDataSet();
    const auto data = m_engine.dataSet();
    // The design state has no row copies: its layout is drawn once, whatever pages the rows of the
    // last preview had.
    const bool paged = data && m_engine.host().state() == rs_Preview;
    const int32_t count = paged ? std::max(0, data->getMaxPages()) + 1 : 1;
    std::vector<int32_t> order;
    if (target) {
        order = m_options.PrintedPages(count);
    } else {
        for (int32_t p = 0; p < count; ++p) order.push_back(p);
    }
    m_rangeWasEmpty = order.empty();
    if (order.empty()) return false;
    const auto total = static_cast<int32_t>(order.size());
    for (int32_t i = 0; i < total; ++i) {
        const int32_t p = order[static_cast<size_t>(i)];
        if (target) {
            if (i > 0 && !target->NewPage()) return false;
            // A blank back is a sheet side with nothing drawn on it.
            if (p >= 0) {
                if (data) data->SetCurrentPage(p);
                m_engine.drawingPass(rt_Paged, &target->surface());
            }
        } else {
            if (data) data->SetCurrentPage(p);
            m_engine.drawingPass(rt_Export, nullptr);
        }
        if (m_progress && !m_progress(i + 1, total)) return false;
    }
    return target ? target->Finish() : true;
}

} // namespace quillstone
