#pragma once
// What every effect pool shares, the stage's and the lobby's. A pool builds a
// few nodes when its screen loads and the rest the first time its ring
// reaches them; after that it only reuses them, in ring order, whether or not
// the oldest is still showing. The nodes belong to the layer they were added to: the ring only
// points at them and never frees one.
#include <functional>

// The index of the next slot of a pool of N: 0, 1, ..., N - 1, then 0 again.
template <int N>
class Ring_Index
{
public:
    static_assert(N > 0, "a ring has at least one slot");
    static constexpr int CAPACITY = N;

    int Get() const { return m_Index; }
    // The slot to use now; the index moves on to the next one.
    int Next()
    {
        int i = m_Index;
        m_Index = i == N - 1 ? 0 : i + 1;
        return i;
    }
    // The next turn starts filling the ring from slot 0 again.
    void Turn_Reset() { m_Index = 0; }

private:
    int m_Index = 0;
};

// A fixed array of N node pointers on a ring index. The builder makes the
// node of one slot (given its index) exactly as the pool wants all of them:
// picture, blending, parent, z and hidden. It serves for the slots built at
// start and for every slot built later, so the two kinds cannot differ.
template <class T, int N>
class Effect_Ring
{
public:
    static constexpr int CAPACITY = N;
    using Builder = std::function<T*(int slot)>;

    // Keeps the builder, builds slots 0 to prebuilt - 1 and starts at slot 0.
    void Init(int prebuilt, Builder build)
    {
        m_Build = std::move(build);
        m_Index.Turn_Reset();
        for (int i = 0; i < N; ++i)
            m_Node[i] = nullptr;
        for (int i = 0; i < prebuilt && i < N; ++i)
            if (!(m_Node[i] = m_Build(i)))
                break; // the rest are tried again when the ring reaches them
    }
    // False until Init: a pool that was never initialised shows nothing.
    bool Is_Init() const { return static_cast<bool>(m_Build); }

    // The slot at the ring index, built now when it never was; the index then
    // moves on. -1 before Init, or when the node cannot be built (the index
    // stays, so the built slots always run from 0 without a gap).
    int Take()
    {
        if (!m_Build)
            return -1;
        int i = m_Index.Get();
        if (!m_Node[i] && !(m_Node[i] = m_Build(i)))
            return -1;
        return m_Index.Next();
    }
    T* Take_Node()
    {
        int i = Take();
        return i < 0 ? nullptr : m_Node[i];
    }

    void Turn_Reset() { m_Index.Turn_Reset(); }
    int Get_Index() const { return m_Index.Get(); }
    // Null for a slot not built yet or outside the ring.
    T* Get(int slot) const { return slot >= 0 && slot < N ? m_Node[slot] : nullptr; }

    // f(slot, node) for every built slot from 0, stopping at the first one that
    // was never built: slots are taken in ring order, so none lies beyond it.
    template <class F>
    void Scan(F&& f) const
    {
        for (int i = 0; i < N && m_Node[i]; ++i)
            f(i, m_Node[i]);
    }
    // True when pred(node) holds for some built slot (same scan).
    template <class P>
    bool Any(P&& pred) const
    {
        for (int i = 0; i < N && m_Node[i]; ++i)
            if (pred(m_Node[i]))
                return true;
        return false;
    }

private:
    T* m_Node[N] = {};
    Ring_Index<N> m_Index;
    Builder m_Build;
};
