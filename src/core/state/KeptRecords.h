#pragma once
// A scope that keeps copies of some program-wide records and puts them back
// as it ends, whatever ran in it: a preview, a sweep step or a printed sheet
// works on the records and leaves them as the calculation left them.
#include <cstddef>
#include <tuple>
#include <utility>

namespace zarv {

template <class... R>
class KeptRecords {
public:
    explicit KeptRecords(R&... records) : records_(records...), copies_(records...) {}
    ~KeptRecords() { putBack(std::index_sequence_for<R...>{}); }
    KeptRecords(const KeptRecords&) = delete;
    KeptRecords& operator=(const KeptRecords&) = delete;

private:
    template <std::size_t... I>
    void putBack(std::index_sequence<I...>)
    {
        ((std::get<I>(records_) = std::get<I>(copies_)), ...);
    }

    std::tuple<R&...> records_;
    std::tuple<R...> copies_;
};

} // namespace zarv
