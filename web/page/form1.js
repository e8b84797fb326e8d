// The page's side of the window: it hands the browser's events on to the
// module (batten_weight.js), which holds the window's behaviour, and shows
// the boxes the module asks for. Nothing here computes or decides what a
// control shows.
"use strict";

(function () {
  let module = null;
  // The text a copy key in a box is to put on the clipboard, until the copy
  // event it starts takes it.
  let pendingCopy = null;

  const page = {};
  window.bwPage = page;

  // The decimal mark of the browser's locale: the one Intl writes 1.5 with
  // for the user's languages; nothing where none can be had, which the
  // module takes as ".".
  function localeDecimalSymbol() {
    try {
      const languages = navigator.languages && navigator.languages.length ? Array.from(navigator.languages)
                                                                           : undefined;
      const parts = new Intl.NumberFormat(languages).formatToParts(1.5);
      const decimal = parts.find(function (part) { return part.type === "decimal"; });
      return decimal ? decimal.value : "";
    } catch (e) {
      return "";
    }
  }

  function readDecimalMark() {
    module.useDecimalSymbol(localeDecimalSymbol());
    document.body.dataset.decimalMark = module.decimalMark();
  }

  function element(tag, className, parent, text) {
    const made = document.createElement(tag);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    if (parent) parent.appendChild(made);
    return made;
  }

  let boxCount = 0;

  // A box of the page: a modal <dialog> with a caption bar of its own, whose
  // close box closes it.
  function makeBox(className, caption, closed) {
    const id = "box" + (++boxCount);
    const dialog = element("dialog", "box " + className, null);
    dialog.setAttribute("role", "alertdialog");
    dialog.setAttribute("aria-modal", "true");
    dialog.setAttribute("aria-labelledby", id + "-caption");
    const bar = element("div", "caption", dialog);
    const title = element("span", "caption-text", bar, caption);
    title.id = id + "-caption";
    const close = element("button", "close", bar, "\u00d7");
    close.type = "button";
    close.tabIndex = -1;
    close.setAttribute("aria-label", "Закрыть");
    const previous = document.activeElement;
    let done = false;
    function finish() {
      if (done) return;
      done = true;
      if (dialog.open) dialog.close();
      dialog.remove();
      // The control that had the focus has it again, unless another box is
      // still up.
      const top = document.querySelector("dialog[open]");
      if (top) {
        const button = top.querySelector("button.ok, button.default");
        if (button) button.focus();
      } else if (previous && previous.isConnected && previous.focus) {
        previous.focus({ preventScroll: true });
      }
      closed();
    }
    close.addEventListener("click", finish);
    // Enter presses the box's one button wherever the focus is in the box.
    dialog.addEventListener("keydown", function (event) {
      if (event.key === "Enter" && !event.altKey && !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        finish();
      }
    });
    // Escape closes the box as its close box would.
    dialog.addEventListener("cancel", function (event) {
      event.preventDefault();
      finish();
    });
    return { dialog: dialog, id: id, finish: finish };
  }

  // The failure box: the caption, the error sign, the text and one OK.
  page.showFailure = function (caption, text) {
    const box = makeBox("failure-box", caption, function () {});
    const dialog = box.dialog;
    const body = element("div", "body", dialog);
    const sign = element("div", "error-sign", body);
    sign.setAttribute("role", "img");
    sign.setAttribute("aria-label", "Ошибка");
    const message = element("div", "text", body, text);
    message.id = box.id + "-text";
    dialog.setAttribute("aria-describedby", message.id);
    const buttons = element("div", "buttons", dialog);
    const ok = element("button", "ok", buttons, "OK");
    ok.type = "button";
    ok.addEventListener("click", box.finish);
    dialog.addEventListener("keydown", function (event) {
      if (module.isCopyKey(event)) {
        event.preventDefault();
        pendingCopy = module.boxCopyText(caption, text, "OK");
        document.execCommand("copy");
        pendingCopy = null;
      }
    });
    document.body.appendChild(dialog);
    dialog.showModal();
    ok.focus();
  };

  document.addEventListener("copy", function (event) {
    if (pendingCopy === null) return;
    event.clipboardData.setData("text/plain", pendingCopy);
    event.preventDefault();
  });

  // The greeting: its text and one OK button, laid out in dialog units of
  // its font by the module; closed by OK, Enter, Escape or its close box,
  // after which the module opens the site.
  page.showGreeting = function (caption, text, okText) {
    const box = makeBox("greeting", caption, function () { module.greetingClosed(); });
    const dialog = box.dialog;
    dialog.id = "Greeting";
    dialog.querySelector(".close").id = "Greeting-close";
    const client = element("div", "client", dialog);
    const message = element("div", "text", client, text);
    message.id = "Greeting-text";
    dialog.setAttribute("aria-describedby", message.id);
    const ok = element("button", "ok default", client, okText);
    ok.id = "Greeting-ok";
    ok.type = "button";
    ok.addEventListener("click", box.finish);
    document.body.appendChild(dialog);
    dialog.showModal();

    // The measures of the dialog's font, taken in the dialog itself, shown.
    function measure(sample, maxWidth) {
      const span = element("span", "measure", client, sample);
      if (maxWidth) {
        span.style.whiteSpace = "normal";
        span.style.maxWidth = maxWidth + "px";
      }
      const rect = span.getBoundingClientRect();
      span.remove();
      return { width: Math.ceil(rect.width), height: Math.ceil(rect.height) };
    }
    const letters = measure(module.dialogUnitLetters());
    const textSize = measure(text, Math.floor(screen.width / 2));
    const captionSize = measure(okText);
    const at = module.greetingLayout(letters.width, letters.height, textSize.width, textSize.height,
                                     captionSize.width);
    function place(node, left, top, width, height) {
      node.style.left = left + "px";
      node.style.top = top + "px";
      node.style.width = width + "px";
      node.style.height = height + "px";
    }
    place(message, at[0], at[1], at[2], at[3]);
    place(ok, at[4], at[5], at[6], at[7]);
    client.style.width = at[8] + "px";
    client.style.height = at[9] + "px";
    ok.focus();
  };

  page.openSite = function (address) {
    window.open(address, "_blank", "noopener");
  };

  // The hints: shown once the pointer has rested on a control with one for
  // the pause, gone after the hide pause; the next at once while one is up.
  function setUpHints() {
    const tip = document.getElementById("Tooltip");
    const pause = module.hintPauseMs();
    const hidePause = module.hintHidePauseMs();
    const reshow = module.hintReshowMs();
    let showTimer = 0;
    let hideTimer = 0;
    let reshowing = false;
    let reshowTimer = 0;
    let pointer = { x: 0, y: 0 };

    function hide() {
      clearTimeout(hideTimer);
      tip.hidden = true;
      tip.textContent = "";
    }
    function show(text) {
      tip.textContent = text;
      tip.hidden = false;
      tip.style.left = pointer.x + "px";
      tip.style.top = (pointer.y + 20) + "px";
      clearTimeout(hideTimer);
      hideTimer = setTimeout(hide, hidePause);
    }
    document.querySelectorAll("#Form1 [data-hint]").forEach(function (control) {
      const area = control.closest(".combo") || control;
      const text = control.dataset.hint;
      area.addEventListener("pointerenter", function (event) {
        pointer = { x: event.clientX, y: event.clientY };
        clearTimeout(showTimer);
        showTimer = setTimeout(function () { show(text); }, reshowing ? reshow : pause);
      });
      area.addEventListener("pointermove", function (event) {
        pointer = { x: event.clientX, y: event.clientY };
        if (tip.hidden && !reshowing) {
          clearTimeout(showTimer);
          showTimer = setTimeout(function () { show(text); }, pause);
        }
      });
      area.addEventListener("pointerleave", function () {
        clearTimeout(showTimer);
        // A hint up as the pointer leaves lets the next control's show at once.
        reshowing = !tip.hidden;
        clearTimeout(reshowTimer);
        if (reshowing) reshowTimer = setTimeout(function () { reshowing = false; }, pause);
        hide();
      });
      area.addEventListener("pointerdown", function () {
        clearTimeout(showTimer);
        hide();
      });
    });
  }

  function wireComboBoxes() {
    document.querySelectorAll("#Form1 input[role=combobox]").forEach(function (field) {
      const name = field.id;
      field.addEventListener("keydown", function (event) {
        if (event.isComposing) return;
        if (module.comboKeyDown(name, event)) event.preventDefault();
      });
      field.addEventListener("beforeinput", function (event) {
        if (event.isComposing) return;
        if (module.comboBeforeInput(name, event.inputType, event.data === null ? "" : event.data))
          event.preventDefault();
      });
      field.addEventListener("input", function () { module.comboInput(name); });
      field.addEventListener("blur", function () { module.comboBlur(name); });
      // A press in the field closes the open list, as a press anywhere else does.
      field.addEventListener("mousedown", function () { module.comboBlur(name); });
      field.addEventListener("wheel", function (event) {
        if (document.activeElement === field && event.deltaY !== 0 && module.comboWheel(name, event.deltaY < 0))
          event.preventDefault();
      }, { passive: false });
      const button = document.getElementById(name + "-button");
      // The focus stays in the field; the button only opens and closes the list.
      button.addEventListener("mousedown", function (event) { event.preventDefault(); });
      button.addEventListener("click", function () { module.comboButton(name); });
      const list = document.getElementById(name + "-list");
      list.addEventListener("mousedown", function (event) { event.preventDefault(); });
      list.addEventListener("click", function (event) {
        const option = event.target.closest("li[role=option]");
        if (option) module.comboOption(name, Number(option.dataset.index));
      });
      list.addEventListener("mouseover", function (event) {
        const option = event.target.closest("li[role=option]");
        if (option) module.comboHover(name, Number(option.dataset.index));
      });
    });
  }

  function wireEditBoxes() {
    document.querySelectorAll("#Form1 input.edit").forEach(function (field) {
      // Enter presses no button.
      field.addEventListener("keydown", function (event) {
        if (event.key === "Enter") event.preventDefault();
      });
    });
  }

  function wireButtons() {
    document.getElementById("Button1").addEventListener("click", function () { module.button1Click(); });
    const site = document.getElementById("SpeedButton1");
    // It takes no focus: only the mouse presses it.
    site.addEventListener("mousedown", function (event) { event.preventDefault(); });
    site.addEventListener("click", function () { module.speedButton1Click(); });
  }

  function tabStops() {
    return Array.from(document.querySelectorAll("#Form1 input, #Form1 button")).filter(function (control) {
      return control.tabIndex >= 0;
    });
  }

  function focusStop(control) {
    control.focus();
    if (control.select) control.select();
  }

  // After the last tab stop comes the first again, and before the first the last.
  function wireTabOrder() {
    document.addEventListener("keydown", function (event) {
      if (event.key !== "Tab" || event.defaultPrevented || event.ctrlKey || event.altKey || event.metaKey) return;
      if (document.querySelector("dialog[open]")) return;
      const stops = tabStops();
      const at = stops.indexOf(document.activeElement);
      if (!event.shiftKey && at === stops.length - 1) {
        event.preventDefault();
        focusStop(stops[0]);
      } else if (event.shiftKey && at === 0) {
        event.preventDefault();
        focusStop(stops[stops.length - 1]);
      }
    });
  }

  // On a screen narrower than the window, the window is scaled to its width.
  function fitToWidth() {
    const frame = document.getElementById("Window");
    const size = module.windowSize();
    // Again while the room changes: a scroll bar of the page that comes or
    // goes with the scaling changes the width there is.
    for (let pass = 0; pass < 3; ++pass) {
      const room = document.documentElement.clientWidth;
      const fits = room >= size.width + 32;
      const scale = fits ? 1 : Math.min(1, room / size.width);
      frame.classList.toggle("fitted", !fits);
      frame.style.transform = scale < 1 ? "scale(" + scale + ")" : "";
      document.body.style.height = scale < 1 ? Math.ceil(size.height * scale) + "px" : "";
      document.body.dataset.scale = String(scale);
      if (document.documentElement.clientWidth === room) break;
    }
  }

  function start(loaded) {
    module = loaded;
    readDecimalMark();
    window.addEventListener("languagechange", readDecimalMark);
    const title = module.applicationTitle();
    document.title = title;
    document.querySelector("#Caption .caption-text").textContent = title;
    module.start();
    wireComboBoxes();
    wireEditBoxes();
    wireButtons();
    wireTabOrder();
    setUpHints();
    fitToWidth();
    window.addEventListener("resize", fitToWidth);
    // Leaving the page closes the window: an armed delay's work never runs.
    window.addEventListener("pagehide", function () { module.stop(); });
    focusStop(document.getElementById("ComboBox1"));
    document.body.dataset.ready = "1";
  }

  BattenWeight().then(start);
})();
