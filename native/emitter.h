// The code generator's state: the xbyak buffer at HERE, and the stack
// cache, the top cells of the data stack that the code in hand holds in
// registers or knows as constants instead of on the stack. It lays down
// the steps the rewrite pass (rewrite.h) makes of each part of a word,
// one handler per kind (control_flow.cpp); what a fused step needs to
// know (the recursion guard's test and entry, a register loop's effect)
// comes with the step.
//
// The cache is flushed (every cell in memory, as threaded code has it)
// at every copied primitive and call of threaded code; a native call and
// its EXIT hand the top cell over in EAX (in the standard mode, in memory:
// cells_in_memory_). Branches and loop heads keep
// cells in registers: every way into a label brings them in the same
// registers (cache_at_branches.cpp). In between, the primitives the cache
// knows move values between registers.
#pragma once

#include <initializer_list>
#include <unordered_map>
#include <vector>

#include <xbyak/xbyak.h>

#include "checked_generator.h"
#include "code_emitter.h"
#include "modes.h"
#include "register_set.h"
#include "rewrite.h"

// What a cached arithmetic primitive or store does (cached_primitives.cpp).
enum class Arithmetic { Set, Add, Subtract, Multiply, And, Or, Xor, Double, Halve, Invert };

// The word is the built-in word of that record.
inline bool is(const Word& word, const WordRecord& record) { return runs_code_of(word.cfa, record); }

class Emitter : public CheckedGenerator {
public:
    // With every cell in memory (below), the most cells each branch
    // target may keep, by the target's cell; a target not listed keeps as
    // many as it would.
    struct PinLimits {
        std::unordered_map<Cell, std::size_t> at;
        bool changed = false;  // a way into a target brought fewer cells than it keeps
        bool none = false;     // no target keeps any
    };

    Emitter(const WordTable& words, Cell at, Cell room, PinLimits& limits)
        : CheckedGenerator(room, reinterpret_cast<void*>(at)), words_(words), limits_(limits) {}

    NativeBlock word(Cell body_end, const Operations& operations);

private:
    using Label = Xbyak::Label;

    // A cell of the cache: a constant, or a register it owns.
    struct Item {
        bool constant;
        Cell value;
        int reg;
    };

    // A branch target and the cache every jump brings there: the cache at
    // the first jump to a forward target, or where the code first falls
    // into a backward one (a loop's head), each cell in a register of its
    // own (pin_cache); empty (flushed) for the head of a DO ... +LOOP.
    struct Target {
        Cell at = 0;  // its cell in the threaded body
        Label label;
        bool known = false;
        bool plus_loop_head = false;  // (+LOOP) jumps here
        std::vector<Item> cache;
    };
    using Labels = std::unordered_map<Cell, Target>;

    // code_emitter.cpp: the block's layout.
    Cell here() const { return reinterpret_cast<Cell>(getCurr()); }

    // Where a part's exits go: `flushed` with every cell in memory, or,
    // when there is one, `with_top` with the cache the top cell in EAX;
    // `unframed` for the guard's exit, before the return cell is pushed.
    // An expansion's are its end.
    struct Exits {
        Label* flushed;
        Label* with_top;
        Label* unframed;
    };

    // control_flow.cpp: the steps of a part (rewrite.h), one by one, each
    // by its kind; an operation by its word's kind.
    void part(const Operations& operations, std::size_t from, std::size_t to, const Exits& exits,
              RecursionGuard* guard);
    void lay_down(const Step& step, const Operations& operations, std::size_t to, Labels& labels, const Exits& exits);
    // offset: a constant added to the top cell handed to a call in EAX.
    void operation(const Operation& operation, Labels& labels, const Exits& exits, bool last, RecursionGuard* guard,
                   Cell offset = 0);
    // A word's operations expanded in line.
    // framed: with a return cell of its own under what it runs (below).
    void expand(const Operations& body, bool framed = false);

    // loops.cpp: the steps of DO loops, and the cells a loop's head keeps.
    void loop_step(const Operation& operation, Labels& labels);
    std::size_t loop_reach(const Operations& operations, std::size_t head, std::size_t to) const;
    std::size_t reach_before_effects(const Operations& operations, std::size_t head, std::size_t to) const;

    // calls.cpp: the ways in and out, and calls.
    // The codeword's way in, then the one for native callers (self_entry_).
    void lay_down_entry();
    // native_callers_only: for the guarded copy (RecursionGuard), which only CALLs reach.
    void whole_part(const Operations& operations, std::size_t from, std::size_t to, bool native_callers_only,
                    RecursionGuard* guard);
    void whole_part_in_memory(const Operations& operations, std::size_t from, std::size_t to);
    void return_past_record();
    void push_frame();
    void call_self(RecursionGuard* guard, Cell offset);
    void call_native(const Word& word, Cell offset);
    void through_threaded_code();
    // The return cell of an expansion framed (Emitter::expand): its record
    // pushed, then, at the end with the cache flushed, popped before the
    // record, which the way on runs as a harmless instruction and a
    // return to the record enters past the pop.
    void open_expansion_frame(Label& record);
    void close_expansion_frame(Label& record);
    // EXECUTE: the xt straight from the cache to EAX, the other cells
    // flushed, then through its codeword.
    void execute();
    // The prelude's THROW: nothing but the drop of its 0 on the way that
    // goes on; any other n goes to THROW with the cache flushed, and THROW
    // never comes back.
    void throw_unless_zero();
    template <typename Jump>
    void direct_call(Jump jump, const Cell& record);
    // A CALL of a native word's way in for native callers, the top cell
    // handed over and back in EAX (every cell in memory both ways with
    // cells_in_memory_).
    template <typename Call>
    void call_with_top(Cell offset, Call call_instruction);
    // offset: added to the top cell on its way to EAX.
    void top_in_eax(Cell offset = 0);
    // For a call whose top cell in EAX is a register's plus a constant:
    // the cache has them (rewrite.h found the pattern).
    bool adds_to_top(const Word& word, Cell& offset) const;
    void top_is_eax();

    // catch_frame.cpp: the prelude's CATCH, its frame built in line.
    void catch_in_line();

    // locals.cpp: the standard mode's locals frame, as its primitives
    // keep it (standard/words.S), with the counts and numbers known.
    void local_operation(const Operation& operation);
    // At the word's exit, when the frame was opened first thing
    // (locals_at_entry_): the frame closed here, not through the
    // threaded record the frame's top cell points at.
    void close_locals_frame();
    int locals_at_entry_ = -1;  // the count of locals, or -1
    // In such a word: the return-stack cells above the frame at each of
    // its operations (by its cell), which puts each local at a known
    // offset from EBP.
    std::unordered_map<Cell, int> locals_depth_;
    int frame_offset(const Operation& operation) const;
    bool opens_locals_first(const Operations& operations, std::size_t does_at) const;

    // stack_cache.cpp: the cache's cells and registers.
    void flush();
    void fill(std::size_t cells);
    Item pop_item();
    void push_constant(Cell value) { cache_.push_back({true, value, -1}); }
    void push_register(int reg) { cache_.push_back({false, 0, reg}); }
    int allocate(bool byte_register = false);
    void release(const Item& item);
    void spill_deepest();
    // No cell in a register but those of `used`, each in its own.
    void registers_in_use(unsigned used);
    void drop_cells(std::size_t cells);
    // The cache as it stands, for code on a way off the straight one (a
    // jump, a THROW) that must leave the way on as it was.
    struct CacheState {
        std::vector<Item> cache;
        RegisterSet registers;
    };
    CacheState cache_state() const;
    void restore(const CacheState& state);

    // shared_cells.cpp: copies that share a register.
    // A register holding the item's value that no other cell shares: the
    // item's own, or a copy (the item is released then).
    int owned_register(Item item);
    // DUP and OVER share a register between cells; a cell is copied only
    // when it is to change (owned_register).
    // A register a loop holds its index in is shared by every cell in it.
    bool shared(int reg) const { return registers_.shared(reg); }
    void share(int reg) { registers_.share(reg); }
    // A copy of the cell `depth` deep (1: the top one) on the cache.
    void copy_cell(std::size_t depth);
    // u PICK with a known u small enough for the cache: a copy of the cell
    // u deep, as DUP and OVER make; false (nothing done) for any other.
    bool pick_from_cache();

    // fault_points.cpp: the points of the stack map, and the one place
    // that lays down an instruction that may fault.
    // A point of the stack map here: the cache as it stands.
    void mark_point();
    // A way into or out of the word's code (its entry, the guarded copy's,
    // an exit's label): the cache as every way there brings it, the top
    // cell in EAX or every cell in memory, and its point. No instruction of
    // those ways may fault but the return cell's push, whose point is
    // may_fault's (push_frame).
    enum class Way { TopInEax, Flushed };
    void way_point(Way way);
    void mark_point(const std::vector<Item>& cells, std::size_t operands);
    // An instruction that may fault (a fetch or store through an address
    // the code computed, a cell pushed on the return stack): a point right
    // at it, with the cache's cells and the operands its primitive has
    // taken (popped from the cache, still in their registers), then the
    // instruction.
    template <typename Instruction>
    void may_fault(std::initializer_list<Item> operands, Instruction instruction) {
        fault_point(operands);
        instruction();
    }
    void fault_point(std::initializer_list<Item> operands);

    // memory_access.cpp: fetches and stores.
    bool address_may_fault(const Item& address) const;
    void fetch(bool byte);                  // @ or C@
    void store(Arithmetic op, bool byte);  // ! (Set), +! (Add), -! (Subtract) or C! (Set, byte)

    // double_cells.cpp: D+ D- M* UM* (2@) (2!) on the cache; false for
    // any other word.
    bool double_cell_primitive(const Word& word);
    void value_to(int reg, const Item& item);
    void operands_to_eax_ecx(const Item& n1, const Item& n2);
    void divide_by_constant(const Word& word, const Item& n1, Cell d);

    // float_cache.cpp: the FloatRun step, the standard mode's float words
    // of a straight run on the float stack's cells, checked once.
    struct FloatRun;
    void float_run(const Operations& operations, std::size_t from, std::size_t to);
    void lay_down_float_run(const Operations& operations, std::size_t from, std::size_t to);

    // cached_primitives.cpp: the primitives the cache runs.
    // Emits the primitive from the cache and returns true, or returns
    // false for one the cache does not know.
    bool cached_primitive(const Word& word);
    void binary(Arithmetic op);
    void unary(Arithmetic op, int n);

    // comparisons.cpp: a flag, or with branch (or target's label) a jump
    // there when the comparison fails, or, when_true, when it holds; to
    // branch_with_top instead when the cache is the top cell in EAX.
    bool compare(const Word& word, Label* branch, bool when_true = false, Label* branch_with_top = nullptr,
                 Target* target = nullptr);
    // The comparison of the top cell, in EAX, that a word's guard makes
    // (DUP [x] comparison IF EXIT THEN), jumping to `holds` if it holds.
    void guard_test(const RecursionGuard& guard, Label& holds);

    // cache_at_branches.cpp: the cache from a jump to its target.
    void zero_branch(Target& target);
    // ?DUP 0BRANCH: a zero goes to the target without its copy, any other
    // cell stays on the cache once.
    void qdup_zero_branch(Target& target);
    // Before a jump to target: the cache as the target has it.
    void to_target(Target& target);
    // At target's label: the cache it has, from the code falling into it
    // (reshaped) or, after an unconditional jump, as it is. A loop's head
    // first takes the `reach` cells its body works on into registers.
    void at_target(Target& target, std::size_t reach);
    void pin_cache(std::size_t cells_at_most = 4);
    // The cells target may keep, at most `cells`: with every cell in memory
    // no more than every way there brings in its cache (limits_), so that
    // none needs a cell loaded from memory, which could lie past the base.
    std::size_t pin_limit(const Target& target, std::size_t cells) const;
    // A way into a target that keeps more cells than it brings: the target
    // gets a lower limit, and the word is translated again.
    void note_fewer_cells(const Target& target);
    // After an unconditional jump: nothing in the cache, nothing reaches
    // the code that follows but through a label.
    void after_jump();

    // loops.cpp (too): (DO).
    // The limit is handed back in *limit when wanted (released: a known
    // value is all it can tell).
    Item open_loop(Item* limit = nullptr);
    // Cells pushed on the return stack, the last on top; `taken`: the
    // operands the primitive has popped by then.
    void to_return_stack(std::initializer_list<Item> cells, std::initializer_list<Item> taken);

    // register_loop.cpp: a DO ... LOOP whose body is straight code the
    // cache runs keeps its index in a register and the cells its body
    // works on in registers from one turn to the next.
    void register_loop(const Operations& operations, const Step& loop);
    void reshape_cache(const std::vector<Item>& wanted, unsigned reserved = 0);

    // index_loop.cpp: a DO ... LOOP whose body branches but calls nothing
    // and has no loop of its own keeps its index in EDI.
    void index_loop();
    void index_loop_step(const Operation& operation, Labels& labels);

    const WordTable& words_;
    // The standard mode's code reads no cell that threaded code would not
    // (its stack has no readable cell above the base): it takes and hands
    // back every cell in memory at its ways in and out and at native
    // calls, and a loop's head keeps only cells already in the cache.
    // Fixed when the translator runs, never tested by the code it lays down.
    const bool cells_in_memory_ = mode_active(MODE_STANDARD);
    PinLimits& limits_;
    Label self_entry_;
    Cell does_ip_ = 0;
    bool unreachable_ = false;  // after an unconditional jump, until the next label
    std::vector<Item> cache_;
    StackPoints points_;
    RegisterSet registers_;
    static constexpr int kLoopRegister = RegisterSet::kLoopRegister;
};

// The data-stack cells a word the cache runs takes and leaves, or false
// if the cache does not run it.
struct StackEffect {
    int taken;
    int left;
};
bool cached_effect(const Word& word, StackEffect& effect);
// A primitive the cache runs that reads every cell it takes and nothing
// else (stack words, arithmetic, comparisons, I and J).
bool reads_every_cell_taken(const Word& word);
