#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <quillstone/platform/Export.h>

namespace quillstone {

// Two-sided printing: off, turned on the long edge (books), or on the short edge (calendars).
enum qPrintDuplex : int32_t { qpd_None = 0, qpd_LongSide = 1, qpd_ShortSide = 2 };
// Which pages of the range print: all of them, or only the odd or the even page numbers.
enum qPrintPageSet : int32_t { qps_All = 0, qps_Odd = 1, qps_Even = 2 };

/// Which pages a print job takes, how many copies and how they come out of the printer.
///
/// Pages count from 1 as the preview shows them. A range that runs past the last page stops at
/// the last page. Copies are drawn by the page loop itself, so every printer gives the same
/// result: collated copies come out as whole sets (1 2 3, 1 2 3), uncollated ones page by page
/// (1 1, 2 2, 3 3). Two-sided collated copies of an odd number of pages each start on a fresh
/// sheet (a blank back is left between the sets). A page set keeps only the odd or the even page
/// numbers of the range (numbered as the preview shows them), and Reverse prints each set from
/// its last page to its first (3 2 1, 3 2 1).
///
/// \code
/// quillstone::PrintOptions options;
/// options.FromPage = 2;
/// options.ToPage = 3;
/// options.Copies = 2;
/// options.Duplex = quillstone::qpd_LongSide;
/// options.PageSet = quillstone::qps_Odd; // of pages 2 to 3 only page 3
/// if (!control.PrintContent("Office", options)) showError(control.getLastError());
/// \endcode
struct QS_EXPORT PrintOptions {
    static constexpr int32_t kMaxCopies = 9999; // what print dialogs offer
    int32_t FromPage = 0;                       // the first page printed; 0 from the first page
    int32_t ToPage = 0;                         // the last page printed; 0 to the last page
    int32_t Copies = 1;
    bool Collate = true;
    qPrintDuplex Duplex = qpd_None;
    qPrintPageSet PageSet = qps_All;
    bool Reverse = false; // the last page first

    // Why these options cannot print ("copies must be 1 or more"); empty when they can.
    std::string Problem() const {
        if (Copies < 1 || Copies > kMaxCopies) return "copies must be from 1 to 9999";
        if (FromPage < 0 || ToPage < 0) return "page numbers count from 1";
        if (FromPage > 0 && ToPage > 0 && FromPage > ToPage) return "the page range ends before it starts";
        if (PageSet < qps_All || PageSet > qps_Even) return "the page set must be all, odd or even pages";
        return std::string();
    }

    // The pages of a report of pageCount pages in the order they are printed, counted from 0;
    // -1 is a blank back that lets the next two-sided set start on a fresh sheet. Empty when the
    // range and page set hold no page of the report or the options have a Problem().
    std::vector<int32_t> PrintedPages(int32_t pageCount) const {
        std::vector<int32_t> order;
        if (!Problem().empty() || pageCount < 1) return order;
        const int32_t first = FromPage > 0 ? FromPage - 1 : 0;
        const int32_t last = ToPage > 0 && ToPage < pageCount ? ToPage - 1 : pageCount - 1;
        if (first > last) return order;
        std::vector<int32_t> set;
        for (int32_t p = first; p <= last; ++p) {
            const bool odd = p % 2 == 0; // counted from 0: page 1 is index 0
            if (PageSet == qps_All || (PageSet == qps_Odd) == odd) set.push_back(p);
        }
        if (Reverse) std::reverse(set.begin(), set.end());
        if (set.empty()) return order;
        const bool blankBacks = Duplex != qpd_None && Collate && set.size() % 2 == 1;
        if (Collate) {
            for (int32_t c = 0; c < Copies; ++c) {
                if (c > 0 && blankBacks) order.push_back(-1);
                order.insert(order.end(), set.begin(), set.end());
            }
        } else {
            for (const int32_t p : set)
                for (int32_t c = 0; c < Copies; ++c) order.push_back(p);
        }
        return order;
    }
};

} // namespace quillstone
