// One instance per window kind and its modeless showing. A window kind is a QWidget class
// whose constructor loads the window from its description. The instance lives for the whole
// run; its screen window exists only while it is open: closing it discards the window and its
// controls, and the next show loads it again. Used by the handlers that open windows.
#pragma once

#include <QPointer>
#include <QWidget>

template <typename Form>
class Instance
{
public:
    // The loaded window, or null while it was never shown or after the user closed it.
    Form *window() const { return m_window; }

    // Loads the window from its description unless it is loaded; a closed one is deleted.
    Form *load()
    {
        if (!m_window) {
            m_window = new Form; // no owner
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        return m_window;
    }

private:
    QPointer<Form> m_window;
};

// The one instance of the kind, created at the first call and not yet loaded.
template <typename Form>
Instance<Form> &SingleInstance()
{
    static Instance<Form> instance;
    return instance;
}

// Shows the instance without owner and without modality and returns at once; a window that is
// not loaded is first loaded with its design values, one that is open keeps its content. A
// minimised window comes back to the state it had before, so a maximised one stays maximised.
template <typename Form>
Form *ShowModeless(Instance<Form> &instance)
{
    Form *window = instance.load();
    if (window->isMinimized()) // show() alone leaves it minimised
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
