// The manual-invoice header's closing and reopening of the note, and the cancellation of the
// electronic note of a note whose category transmits outside the system.
#include <string>

#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/nota_avulsa_detalhe_sql.h"
#include "platform/base/exceptions.h"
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
  // written, when another clerk changed it meanwhile (checked again in each of their saves).
  lista_.VerificaNotaInalterada(nota);
  struct Verificacao {
    TF_Nota_Avulsa& lista;
    explicit Verificacao(TF_Nota_Avulsa& l) : lista(l) { lista.verificaNotaNaGravacao = true; }
    ~Verificacao() { lista.verificaNotaNaGravacao = false; }
  } verificacao(lista_);
  if (b_conferir_nota->Caption == "Fec&har") {
    GravaEEdita();
    Verifica_Divergencias();
    // The freight is spread over the lines whatever the validation found.
    if (nota.FieldByName("FRETE").AsFloat() > 0) Executa(kSqlRateiaFrete, {{"SEQUENCIAL_NOTA_SAIDA", ChaveNota()}});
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
  if (!Editando()) nota.Edit();
  if (divergencias == 0) {
    const std::string estado = NFeTrasmitidaForaSistema() ? "I" : "G";
    nota.FieldByName("SITUACAO").SetAsString(estado);
    nota.FieldByName("SITUACAO_NOTA").SetAsString(estado);
    Grava();
    AutorizaNFeForaSistema();
    Close();
    return;
  }
  nota.FieldByName("SITUACAO_NOTA").SetAsString("D");
  Grava();
  nota.Edit();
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
