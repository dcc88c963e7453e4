#include "frame/errors/f_erro.h"

#include "frame/errors/mensagem_erro.h"
#include "frame/errors/processar_contabilizacao_inconsistencia.h"
#include "platform/base/exceptions.h"
#include "platform/base/technical_log.h"
#include "platform/data/query.h"
#include "platform/sql/sql_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva {

TF_Erro* F_Erro = nullptr;

namespace {

constexpr const char* kGravaInconsistencia =
    "BEGIN"
    "  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"
    "END;";
constexpr const char* kZeraInconsistencia =
    "BEGIN"
    "  KORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
    "  DELETE KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;"
    "END;";

void ExecutaBloco(const std::string& bloco) {
  data::Query query("Data_Base");
  query.SQL.Add(bloco);
  query.ExecSQL();
}

}  // namespace

KORVA_REGISTER_FORM(TF_Erro);

TF_Erro::TF_Erro(TComponent* owner) : TForm(owner) {
  Caption = "Mensagem";
  BorderStyle = bsNone;
  BorderIcons = {};
  Color = clWhite;
  Position = poScreenCenter;

  Image1 = Add<TImage>("Image1");
  Image1->Align = alClient;
  Image1->Stretch = true;
  SpeedButton1 = Add<TSpeedButton>("SpeedButton1");
  SpeedButton1->Caption = "&OK";
  SpeedButton1->Flat = true;
  Image2 = Add<TImage>("Image2");
  Memo1 = Add<TMemo>("Memo1");
  Memo1->ReadOnly = true;
  Memo1->Color = clWhite;
  PopupMenu1 = Add<TPopupMenu>("PopupMenu1");
  Copiarinformaestcnicas1 = Add<TMenuItem>("Copiarinformaestcnicas1", PopupMenu1);
  Copiarinformaestcnicas1->Caption = "Copiar informações técnicas";
  Fechar1 = Add<TMenuItem>("Fechar1", PopupMenu1);
  Fechar1->Caption = "Fechar";
  Fechar1->ShortCut = TextToShortCut("Enter");
  Memo1->PopupMenu = PopupMenu1;

  SpeedButton1->OnClick = [this](TObject* sender) { SpeedButton1Click(sender); };
  Fechar1->OnClick = [this](TObject* sender) { SpeedButton1Click(sender); };
  Copiarinformaestcnicas1->OnClick = [this](TObject* sender) { Copiarinformaestcnicas1Click(sender); };
}

void TF_Erro::Translate(TObject* /*Sender*/, const std::exception& E) {
  const std::string mensagem = E.what();
  if (mensagem.find("CTB_ONLINE") == std::string::npos)
    ShowTranslated(mensagem);
  else
    ProcessaInconsistenciasContabeis(mensagem);
}

void TF_Erro::ShowTranslated(const std::string& mensagem) {
  sMensagemTecnica = mensagem;
  // The engine's own words and the statement are for support: the log, and the copy item.
  if (sql::IsEngineErrorText(mensagem)) LogTechnical("erro do banco de dados", mensagem);
  std::string traduzida;
  try {
    traduzida = TraducaoDoBanco(mensagem);
  } catch (const Exception& failure) {
    ShowRaw(mensagem, failure.what());
    return;
  }
  Memo1->SetText(traduzida);
  ShowModal();
}

void TF_Erro::ProcessaInconsistenciasContabeis(const std::string& mensagem) {
  try {
    ExecutaBloco(kGravaInconsistencia);
    TF_ProcessarContabilizacaoInconsistencia* lista = nullptr;
    try {
      lista = CreateOwned<TF_ProcessarContabilizacaoInconsistencia>(ApplicationOwner());
      lista->Q_Inconsistencia.Close();
      lista->Q_Inconsistencia.Open();
      if (!lista->Q_Inconsistencia.IsEmpty()) lista->ShowModal();
    } catch (...) {
      if (lista != nullptr) lista->Free();
      ExecutaBloco(kZeraInconsistencia);
      throw;
    }
    lista->Free();
    ExecutaBloco(kZeraInconsistencia);
  } catch (const Exception& failure) {
    ShowRaw(mensagem, failure.what());
  }
}

void TF_Erro::ShowRaw(const std::string& mensagem, const std::string& failure) {
  sMensagemTecnica = mensagem + "\r\n" + failure;
  LogTechnical("tradução do erro", failure);
  Memo1->SetText(MensagemSemTraducao(mensagem));
  ShowModal();
}

void TF_Erro::SpeedButton1Click(TObject* /*Sender*/) { ModalResult = mrOk; }

void TF_Erro::Copiarinformaestcnicas1Click(TObject* /*Sender*/) {
  std::string texto = "****** Mensagem Exibida ******\r\n";
  for (const std::string& linha : Memo1->Lines.ToVector()) texto += linha + "\r\n";
  texto += "\r\n";
  texto += "****** Mensagem Técnica ******\r\n";
  texto += sMensagemTecnica + "\r\n";
  Clipboard().SetAsText(texto);
}

}  // namespace korva
