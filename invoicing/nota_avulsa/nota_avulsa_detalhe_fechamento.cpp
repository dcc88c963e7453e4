// The manual-invoice header's closing and reopening of the note, and the cancellation of the
// electronic note of a note whose category transmits outside the system.
#include <functional>
#include <string>

#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/nota_avulsa_detalhe_sql.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

constexpr const char* kSqlAutorizaNFe = R"(/*PRG #4486*/
UPDATE korva_nfe.NOTA_FISCAL
   SET SITUACAO = 'A'
 WHERE SEQUENCIAL_NOTA = :SEQUENCIAL_NOTA
   AND SERIE = :SERIE
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO
   AND TIPO_DOCUMENTO = 1)";

constexpr const char* kSqlCancelaNFe = R"(/*PRG #4486*/
BEGIN
  KORVA.PKG_KORVA.SET_USUARIO(USER);
  korva_nfe.pkg_nota_fiscal.cancelar_nfe(:ID_NOTA_FISCAL, 0, 'Erro na Digitação da Nota Fiscal', :DATA_CANCELAMENTO,
                                         NULL, NULL, NULL);
END;)";

void Executa(const char* sql, const std::vector<std::pair<std::string, Variant>>& parametros,
             const std::string& banco = "Data_Base") {
  data::Query comando(banco);
  comando.Name = "Q_FechamentoNotaAvulsa";
  comando.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) comando.ParamByName(nome).SetValue(valor);
  comando.ExecSQL();
}

}  // namespace

void TF_Nota_Avulsa_Detalhe::b_conferir_notaClick(TObject* /*Sender*/) {
  data::Query& nota = Nota();
  // Closing and reopening change the note's state as this clerk read it: refused, with nothing
  // written, when another clerk changed it meanwhile (checked again, under the lock, in each of
  // their saves).
  lista_.VerificaNotaInalterada(nota);
  if (b_conferir_nota->Caption == "Fec&har") {
    GravaEEdita();
    Verifica_Divergencias();
    return;
  }
  if (!Editando()) nota.Edit();
  nota.FieldByName("SITUACAO").Clear();
  nota.FieldByName("SITUACAO_NOTA").SetAsString("P");
  Grava();
  nota.Edit();
  AtivaDesativaTela(true);
}

void TF_Nota_Avulsa_Detalhe::Verifica_Divergencias() {
  data::Query& nota = Nota();
  Executa(kSqlValidarNota, {{"SEQUENCIAL_NOTA_SAIDA", ChaveNota()}});
  const double divergencias =
      BuscaValor("korva_mat.nota_saida_divergencia", "COUNT(1)", "SEQUENCIAL_NOTA_SAIDA", "", ChaveNota()).AsDouble();
  const bool frete = nota.FieldByName("FRETE").AsFloat() > 0;
  if (divergencias == 0) {
    // The receivable the form's close would offer is asked for now, before anything is written:
    // the note's closing, its outside authorisation, its freight spread and its receivable are
    // then one transaction, which no question holds open.
    const bool geraTitulo = PerguntaGeraTitulo();
    if (!Editando()) nota.Edit();
    const std::string estado = NFeTrasmitidaForaSistema() ? "I" : "G";
    nota.FieldByName("SITUACAO").SetAsString(estado);
    nota.FieldByName("SITUACAO_NOTA").SetAsString(estado);
    struct Fechamento {
      std::function<void(bool)>& onCommit;
      std::function<void(bool)> anterior;
      Fechamento(std::function<void(bool)>& o, std::function<void(bool)> escritas)
          : onCommit(o), anterior(std::move(o)) {
        onCommit = std::move(escritas);
      }
      ~Fechamento() { onCommit = std::move(anterior); }
    } fechamento(OnCommit, [this, frete, geraTitulo](bool) {
      AutorizaNFeForaSistema();
      if (frete) Executa(kSqlRateiaFrete, {{"SEQUENCIAL_NOTA_SAIDA", ChaveNota()}});
      if (geraTitulo && !GeraTitulosSemVinculos())
        Nota().GetDatabase().AfterCommit(
            [] { MessageDlg("O título desta nota já foi gerado por outro usuário.", mtInformation, {mbOK}); });
    });
    Grava();
    tituloPerguntado_ = true;
    Close();
    return;
  }
  if (!Editando()) nota.Edit();
  nota.FieldByName("SITUACAO_NOTA").SetAsString("D");
  Grava();
  nota.Edit();
  // The freight is spread over the lines whatever the validation found.
  if (frete) Executa(kSqlRateiaFrete, {{"SEQUENCIAL_NOTA_SAIDA", ChaveNota()}});
  ReabreDivergencias();
  PageControl1->SetActivePage(TabSheet5);
}

void TF_Nota_Avulsa_Detalhe::AutorizaNFeForaSistema() {
  if (!NFeTrasmitidaForaSistema()) return;
  data::Query& nota = Nota();
  Executa(kSqlAutorizaNFe, {{"SEQUENCIAL_NOTA", ChaveNota()},
                            {"SERIE", nota.FieldByName("SERIE").Value()},
                            {"CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()},
                            {"NUMERO_DOCUMENTO", nota.FieldByName("NOTA_SAIDA").Value()}});
}

void TF_Nota_Avulsa_Detalhe::B_CancelaClick(TObject* /*Sender*/) {
  if (MessageDlg("Deseja Cancelar a Nota Fiscal?", mtConfirmation, mbYesNo) != mrYes) return;
  if (b_conferir_nota->Caption == "Fec&har") ClickHandler(b_conferir_nota);
  data::Query id("Data_Base");
  id.Name = "Q_IdNotaFiscal";
  id.SQL.SetText("/*PRG #4486*/\nSELECT ID_NOTA_FISCAL FROM korva_mat.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
  id.ParamByName("NOTA").SetValue(ChaveNota());
  id.Open();
  if (id.IsEmpty()) return;
  const Variant idNotaFiscal = id.FieldByName("ID_NOTA_FISCAL").Value();
  cancelarNfeSistema(idNotaFiscal.IsNullOrEmpty() ? 0 : idNotaFiscal.AsInteger(), DataServidor());
  Close();
}

void TF_Nota_Avulsa_Detalhe::cancelarNfeSistema(int idNotaFiscal, TDateTime data_cancelamento) {
  try {
    Executa(kSqlCancelaNFe,
            {{"ID_NOTA_FISCAL", Variant(idNotaFiscal)},
             {"DATA_CANCELAMENTO", Variant::FromDate(data_cancelamento)}},
            "Data_base");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& erro) {
    throw Exception(erro.what());
  }
  Close();
}

}  // namespace korva::invoicing
