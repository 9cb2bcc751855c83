// Register loops: a DO ... LOOP whose body is straight code of literals,
// constants and the primitives the stack cache runs (no branch, no call,
// no return-stack word but I and J) keeps its index in EDI instead of the
// return-stack cell, which nothing in the body can read, and the cells
// its body reaches below its start in the same registers at every turn.
#include "emitter.h"
#include "loop_frame.h"

#include <algorithm>
#include <bit>

using Xbyak::Reg32;

namespace {

// The body's effect on the data stack: how far below its start it reaches
// and how many cells it leaves or takes; false if it is not straight code
// the cache runs.
bool straight_effect(const WordTable& words, const Operations& operations, std::size_t from, std::size_t to,
                     int& depth, int& lowest) {
    for (std::size_t i = from; i < to; ++i) {
        const Word& word = operations[i].word;
        StackEffect effect{0, 0};
        switch (word.kind) {
            case WordKind::Literal:
            case WordKind::Created:
            case WordKind::Constant:
                effect = {0, 1};
                break;
            case WordKind::String:
                effect = {0, 2};
                break;
            case WordKind::Copy:
                if (!cached_effect(word, effect)) return false;
                if (word.return_cells != 0 || word.return_needed != 0 || word.reads_ip) {
                    if (!is(word, record_I) && !is(word, record_J)) return false;
                }
                break;
            case WordKind::Inline: {
                const auto body = read_body(words, word.cfa + 4, words.body_end(word.cfa));
                if (!body || body->empty()) return false;
                // its last operation is its EXIT; any other EXIT or branch ends the loop's claim
                if (!straight_effect(words, *body, 0, body->size() - 1, depth, lowest)) return false;
                continue;
            }
            default:
                return false;
        }
        depth -= effect.taken;
        if (depth < lowest) lowest = depth;
        depth += effect.left;
    }
    return true;
}

}  // namespace

bool register_loop_fits(const WordTable& words, const Operations& operations, std::size_t do_at, std::size_t to,
                        const std::unordered_set<Cell>& targets, std::size_t& end, int& depth, int& lowest) {
    if (do_at + 1 >= to) return false;
    const Cell head = operations[do_at + 1].at;
    end = do_at + 1;
    while (end < to && operations[end].word.kind != WordKind::Loop) ++end;
    if (end == to || operations[end].target != head) return false;
    for (std::size_t i = do_at + 2; i <= end; ++i)
        if (targets.count(operations[i].at) != 0) return false;
    depth = 0, lowest = 0;
    if (!straight_effect(words, operations, do_at + 1, end, depth, lowest)) return false;
    // The cells it reaches must fit the registers beside the index.
    return -lowest <= RegisterSet::kCount - 1;
}

void Emitter::register_loop(const Operations& operations, const Step& loop) {
    const std::size_t do_at = loop.at, end = loop.end - 1;
    const int depth = loop.depth, lowest = loop.lowest;

    // (DO): the loop's cells as the primitive lays them down, the index
    // also in the loop register.
    Item limit{};
    const Item index = open_loop(&limit);
    if (!registers_.is_free(kLoopRegister) &&
        !(!index.constant && index.reg == kLoopRegister && !shared(kLoopRegister)))
        flush();
    const Reg32 counter(kLoopRegister);
    if (index.constant) mov(counter, index.value);
    else if (index.reg != kLoopRegister) mov(counter, Reg32(index.reg));
    release(index);
    registers_.take_register(kLoopRegister);

    // The cells the body reaches, in registers; deeper ones in memory.
    // With every cell in memory, only cells already in the cache (a fill
    // here would read before the body's first output), and none for a body
    // that takes more than it leaves: the jump back would reload them
    // before the end test, past the base on the last turn.
    std::size_t reach = static_cast<std::size_t>(-lowest);
    if (cells_in_memory_) reach = depth < 0 ? 0 : std::min(reach, cache_.size());
    while (cache_.size() > reach) spill_deepest();
    fill(reach);
    // Each in a register of its own (there are enough: reach is checked).
    for (std::size_t i = 0; i < cache_.size(); ++i) {
        const Item item = cache_[i];
        if (item.constant || shared(item.reg)) cache_[i] = Item{false, 0, owned_register(item)};
    }
    const std::vector<Item> at_head = cache_;
    // J, the index of the loop around, which nothing in the body changes,
    // in a register of its own if one is free.
    bool uses_j = false;
    for (std::size_t i = do_at + 1; i < end; ++i)
        uses_j |= operations[i].word.kind == WordKind::Copy && is(operations[i].word, record_J);
    unsigned reserved = 1u << kLoopRegister;
    if (uses_j && registers_.any_free()) {
        const int outer = allocate();
        mov(Reg32(outer), ptr[ebp + LOOP_CELLS + LOOP_INDEX]);
        reserved |= 1u << outer;
        registers_.index_in(1, outer);
    }

    Label turn;
    L(turn);
    registers_.index_in(0, kLoopRegister);
    // The body is straight code: its steps are its operations, each with
    // its point, as in any part.
    Label no_exit;
    part(operations, do_at + 1, end, Exits{&no_exit, nullptr, nullptr}, nullptr);
    registers_.index_in(0, -1);
    reshape_cache(at_head, reserved);
    inc(counter);
    // A known limit is compared as it is: nothing in the body can change
    // the return-stack cell that holds it.
    if (limit.constant) cmp(counter, limit.value);
    else cmp(counter, ptr[ebp + LOOP_LIMIT]);
    jne(turn, T_NEAR);
    lea(ebp, ptr[ebp + LOOP_CELLS]);
    registers_.give_back(reserved);
    registers_.index_in(1, -1);
}

// Make the cache hold `wanted` (registers only) again: by moves when it
// has as many cells, else through memory.
void Emitter::reshape_cache(const std::vector<Item>& wanted, unsigned reserved) {
    unsigned wanted_registers = 0;
    for (const Item& item : wanted) wanted_registers |= 1u << item.reg;
    if (cache_.size() != wanted.size()) {
        flush();
        for (std::size_t i = wanted.size(); i-- > 0;) pop(Reg32(wanted[i].reg));
    } else {
        // Register moves, in an order that never overwrites a source
        // still needed; a cycle is broken with an exchange.
        struct Move {
            int to, from;
        };
        std::vector<Move> moves;
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (!cache_[i].constant && cache_[i].reg != wanted[i].reg) moves.push_back({wanted[i].reg, cache_[i].reg});
        while (!moves.empty()) {
            bool moved = false;
            for (std::size_t m = 0; m < moves.size(); ++m) {
                bool needed = false;
                for (const Move& other : moves) needed |= other.from == moves[m].to;
                if (needed) continue;
                mov(Reg32(moves[m].to), Reg32(moves[m].from));
                moves.erase(moves.begin() + static_cast<long>(m));
                moved = true;
                break;
            }
            if (moved) continue;
            const Move swap = moves.front();
            xchg(Reg32(swap.to), Reg32(swap.from));
            moves.erase(moves.begin());
            for (Move& other : moves) {
                if (other.from == swap.to) other.from = swap.from;
                else if (other.from == swap.from) other.from = swap.to;  // a source two cells share
            }
        }
        for (std::size_t i = 0; i < wanted.size(); ++i)
            if (cache_[i].constant) mov(Reg32(wanted[i].reg), cache_[i].value);
    }
    cache_ = wanted;
    registers_in_use(wanted_registers | reserved);
}
