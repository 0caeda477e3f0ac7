"""A speech server for Orca that speaks nothing: it writes each utterance, a line each, to the
file named by $TERNE_SPEECH_LOG. Orca loads it by its module name from its settings."""
import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = {}

    @staticmethod
    def getFactoryName():
        return "terne"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if "log" not in SpeechServer._active:
            SpeechServer._active["log"] = SpeechServer()
        return SpeechServer._active["log"]

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active.clear()

    def __init__(self):
        super().__init__()
        self.log = open(os.environ["TERNE_SPEECH_LOG"], "a", buffering=1, encoding="utf-8")

    def getInfo(self):
        return ["terne", "log"]

    def _say(self, text):
        if text and text.strip():
            self.log.write(" ".join(text.split()) + "\n")

    def speak(self, text=None, acss=None, interrupt=True):
        self._say(text)

    def speakCharacter(self, character, acss=None):
        self._say(character)

    def speakKeyEvent(self, event, acss=None):
        self._say(getattr(event, "event_string", ""))

    def shutdown(self):
        self.log.close()
