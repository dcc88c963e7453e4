// The payable editor's origin rules, the contract and enrolment lookups, the exchange quotation,
// the favoured party and the inbound invoices behind the payable.
#include "finance/payables/f_titulo_pagar.h"
#include "finance/payables/f_titulo_pagar_detalhe.h"
#include "finance/payables/f_titulo_pagar_vencimentos_notas_entrada.h"
#include "finance/payables/titulo_pagar_detalhe_sql.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// Reads null and empty as zero, so that a single comparison with 0 covers a missing value and a
// stored zero.
double Numero(const Variant& valor) { return valor.IsNullOrEmpty() ? 0.0 : valor.AsDouble(); }

}  // namespace

// Keeps the choice that was selected when focus reached the group, since ItemIndex no longer tells
// it once the user picks another.
void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(TObject* /*Sender*/) { oldOrigem = RG_Origem->ItemIndex(); }

// On leaving the group with origin "T" and no CONTRATO_CAMBIO, the focus goes to the contract
// field, whose exit handler then checks what is entered. If the field cannot take focus, the
// normal tab order applies.
void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(TObject* /*Sender*/) {
  if (RG_Origem->Value() == "T" && Numero(MainTable->FieldByName("CONTRATO_CAMBIO").Value()) == 0 &&
      DBEdit18->CanFocus())
    DBEdit18->SetFocus();
}

// Applies only while the list form is visible and the payable is open with origin "D" or "P". It
// leaves "D" as the one selectable choice, so a payable with "P" can stay as it is or become "D",
// and one with "D" cannot change.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
  if (Lista() == nullptr || !Lista()->Visible || MainTable == nullptr || !MainTable->Active()) return;
  const std::string origem = MainTable->FieldByName("ORIGEM").AsString();
  if (origem != "D" && origem != "P") return;
  for (const char* letra : {"M", "T", "A", "P", "C", "O"}) {
    // A negative index means the group does not offer that letter, and it is skipped.
    const int indice = IndiceOrigem(letra);
    if (indice >= 0) RG_Origem->SetItemEnabled(indice, false);
  }
  RG_Origem->SetItemEnabled(IndiceOrigem("D"), true);
}

// Reopens a limited set of fields for an existing payable of origin "P" whose approval status is
// "N" or "V". In other cases it returns without touching the controls, so it has to run after the
// code that disables them. The origin can then change only to "D".
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
  if (MainTable == nullptr || MainTable->State() != data::dsEdit || RG_Origem->Value() != "P") return;
  const std::string situacao = MainTable->FieldByName("SITUACAO_APROVACAO").AsString();
  if (situacao != "N" && situacao != "V") return;
  for (TControl* c : Controles{DBDateEdit2, DBDateEdit3}) Habilita(c, true);
  for (TControl* c : Controles{DBEdit7, DBEdit1,
                      DBEdit15, B_Especie,
                      edmObservacao, edmObservacaoPagEletronico,
                      b_adiciona, b_modifica,
                      b_exclui, RG_Origem})
    c->Enabled = true;
  // Enabled alone lets the user into the two notes but not type in them, so ReadOnly is cleared as
  // well.
  edmObservacao->ReadOnly = false;
  edmObservacaoPagEletronico->ReadOnly = false;
  for (const char* letra : {"M", "T", "A", "P", "C", "O"}) {
    const int indice = IndiceOrigem(letra);
    if (indice >= 0) RG_Origem->SetItemEnabled(indice, false);
  }
  RG_Origem->SetItemEnabled(IndiceOrigem("D"), true);
}

// --- contract and enrolment ---

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(TObject* /*Sender*/) {
  // Focus moves to the contract field before the search opens, so the field being left finishes
  // its own exit handling first. Later, leaving DBEdit18 checks the chosen contract as if it had
  // been typed.
  if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaContrato, 2, 1, 1, pgWordSearch, "",
                              {{"FORNECEDOR", MainTable->FieldByName("CODIGO_FORNECEDOR").Value()}});
  // A cancelled search returns before Edit, so looking without choosing does not put the payable
  // into edit state.
  if (escolha.IsNullOrEmpty()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("ID_CONTRATO").SetValue(escolha);
}

// Accepts the contract only if it exists, has one of the three listed types and fits the supplier.
// The check is limited to origin "T", and an empty field passes.
void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(TObject* /*Sender*/) {
  if (RG_Origem->Value() != "T" || Trim(DBEdit18->Text()).empty()) return;
  const Variant fornecedor = MainTable->FieldByName("CODIGO_FORNECEDOR").Value();
  // NVL lets a contract without a supplier fit any supplier: the payable's supplier 20 is then
  // compared with itself. A contract of supplier 10 gives 10 = 20 and no row. If the payable has
  // no supplier, the comparison is with null and no contract matches.
  const Variant contrato = ValorSQL(
      "SELECT /*PRG #4044*/ c.id_contrato FROM korva_fin.contrato c "
      "JOIN korva_fin.tipo_contrato t ON t.id_tipo_contrato = c.id_tipo_contrato "
      "WHERE c.id_contrato = :CONTRATO AND t.tipo IN ('FO', 'DP', 'CG') "
      "AND NVL(c.codigo_fornecedor, :p_fornecedor) = :p_fornecedor",
      {{"CONTRATO", MainTable->FieldByName("ID_CONTRATO").Value()}, {"p_fornecedor", fornecedor}});
  if (!contrato.IsNullOrEmpty()) return;
  MessageDlg("Este contrato não pertence a este fornecedor !", mtWarning, {mbOK});
  if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
  Abort();
}

// The search is limited to the payable's company, so CODIGO_EMPRESA should be filled in first. The
// choice is stored in DOCUMENTO as text.
void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(TObject* /*Sender*/) {
  if (dbdtDocumento->CanFocus()) dbdtDocumento->SetFocus();
  const Variant escolha = F_PesquisaGlobal5->Open(kSqlPesquisaMatricula, 1, 1, 1, pgWordSearch, "",
                                                  {{"EMPRESA", MainTable->FieldByName("CODIGO_EMPRESA").Value()}});
  if (escolha.IsNullOrEmpty()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("DOCUMENTO").SetValue(Variant(escolha.AsString()));
}

// --- quotation ---

void TF_Titulo_Pagar_Detalhe::Q_CotacaoBeforeOpen(data::DataSet& /*DataSet*/) {
  Q_Cotacao.ParamByName("ORIGEM").SetValue(Variant(RG_Origem->Value()));
  Q_Cotacao.ParamByName("VALOR").SetValue(MainTable->FieldByName("VALOR_CAMBIO").Value());
  const data::Field& emissao = MainTable->FieldByName("DATA_EMISSAO");
  // HOJE receives the issue date rather than today's date, and null when there is none.
  Q_Cotacao.ParamByName("HOJE").SetValue(emissao.IsNull() ? Variant::Null() : Variant::FromDate(emissao.AsDateTime()));
  Q_Cotacao.ParamByName("CODIGO_INDICE").SetValue(MainTable->FieldByName("CODIGO_INDICE").Value());
}

// --- favoured party ---

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(TObject* /*Sender*/) {
  const Variant fornecedor = MainTable->FieldByName("CODIGO_FORNECEDOR").Value();
  if (fornecedor.IsNullOrEmpty()) {
    MessageDlg("Informe o Fornecedor!", mtError, {mbOK});
    Abort();
  }
  if (edtFavorecido->CanFocus()) edtFavorecido->SetFocus();
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaFavorecido, 1, 2, 3, pgWordSearch, "", {{"FORNECEDOR", fornecedor}});
  if (escolha.IsNullOrEmpty()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_FAVORECIDO").SetValue(escolha);
  // Setting the field from code does not raise the control's exit event, so the handler is called
  // directly to load the name, document and account at once.
  edtFavorecidoExit(edtFavorecido);
}

// Loads the favoured party's identity and bank account into the payable. A missing or zero code
// returns early and leaves those fields as they are.
void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(TObject* /*Sender*/) {
  data::Query& t = *MainTable;
  const Variant favorecido = t.FieldByName("CODIGO_FAVORECIDO").Value();
  if (Numero(favorecido) == 0) return;
  data::Query conta;
  // f is the favoured party and f2 the payable's supplier. The account row must belong to the
  // supplier's entity and name the other as favoured, so a valid supplier code still finds nothing
  // unless it is registered as favoured by this supplier. The bank must exist too, as the joins
  // are inner.
  conta.SQL.SetText(
      "SELECT /*PRG #4044*/ f.id_entidade, f.razao_social, f.cgc, f.tipo_pessoa, cce.codigo_banco, cce.agencia, "
      "cce.digito_agencia, cce.conta, cce.digito_conta, b.nome_banco NOME_BANCO, cce.tipo_pessoa TIPO_PESSOA_FAVORECIDO "
      "FROM korva_fin.conta_corrente_entidade cce, korva_mat.fornecedor f, korva_mat.fornecedor f2, korva_fin.banco b "
      "WHERE f.codigo_fornecedor = :FAVORECIDO AND cce.codigo_banco = b.codigo_banco "
      "AND cce.id_entidade_favorecido = f.id_entidade AND cce.id_entidade = f2.id_entidade "
      "AND f2.codigo_fornecedor = :FORNECEDOR");
  conta.ParamByName("FAVORECIDO").SetValue(favorecido);
  conta.ParamByName("FORNECEDOR").SetValue(t.FieldByName("CODIGO_FORNECEDOR").Value());
  conta.Open();
  // Both outcomes write to the payable, one clearing fields and the other filling them, so it must
  // be in edit state before the branch.
  if (!Editando()) t.Edit();
  if (conta.IsEmpty()) {
    for (const char* campo : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
      t.FieldByName(campo).Clear();
    MessageDlg("Favorecido inválido, ou não ativo no Sistema!", mtWarning, {mbOK});
    Abort();
  }
  const auto texto = [&conta](const char* campo) { return conta.FieldByName(campo).AsString(); };
  t.FieldByName("RAZAO_FAVORECIDO").SetValue(Variant(texto("RAZAO_SOCIAL")));
  t.FieldByName("CGC_FAVORECIDO").SetValue(Variant(texto("CGC")));
  // These display fields join two parts with a hyphen: agency "1234" with digit "5" becomes
  // "1234-5", and a missing digit leaves "1234-". The fields ending in _CCE below keep the parts
  // separate.
  t.FieldByName("BANCO_FAV").SetValue(Variant(texto("CODIGO_BANCO") + "-" + texto("NOME_BANCO")));
  t.FieldByName("CODIGO_AGENCIA_FAV").SetValue(Variant(texto("AGENCIA") + "-" + texto("DIGITO_AGENCIA")));
  t.FieldByName("CONTA_CORRENTE_FAV").SetValue(Variant(texto("CONTA") + "-" + texto("DIGITO_CONTA")));
  t.FieldByName("CODIGO_BANCO_FAVORECIDO_CCE").SetValue(Variant(texto("CODIGO_BANCO")));
  t.FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").SetValue(Variant(texto("TIPO_PESSOA_FAVORECIDO")));
  t.FieldByName("CONTA_FAVORECIDO_CCE").SetValue(Variant(texto("CONTA")));
  t.FieldByName("DIGITO_CONTA_FAVORECIDO_CCE").SetValue(Variant(texto("DIGITO_CONTA")));
  t.FieldByName("AGENCIA_FAVORECIDO_CCE").SetValue(Variant(texto("AGENCIA")));
  t.FieldByName("DIGITO_AGENCIA_CCE").SetValue(Variant(texto("DIGITO_AGENCIA")));
  const std::string tipo = texto("TIPO_PESSOA_FAVORECIDO");
  Label_DocumentoFavorecido->Caption = tipo == "J" ? "CNPJ" : "CPF";
  // The mask is looked up for "J" and "F" only. For another type the mask becomes empty, which
  // also removes the one left by a previously loaded party, since EditMask belongs to the field
  // and not to the record.
  const Variant mascara = (tipo == "J" || tipo == "F")
                              ? ValorSQL(kSqlMascaraDocumento, {{"TIPO_PESSOA", Variant(tipo)}})
                              : Variant::Null();
  t.FieldByName("CGC_FAVORECIDO").EditMask = mascara.IsNullOrEmpty() ? std::string() : mascara.AsString();
}

// --- inbound invoices ---

void TF_Titulo_Pagar_Detalhe::ReabreNotaEntrada() {
  Q_NotaEntrada.Close();
  Q_NotaEntrada.Open();
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaBeforeOpen(data::DataSet& /*DataSet*/) {
  Q_NotaEntrada.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"}) DataSet.FieldByName(campo).DisplayFormat = ",0.00";
  // Called explicitly so that the attachment button matches the new result even if it is empty.
  Q_NotaEntradaAfterScroll(DataSet);
}

// Opens the due dates of the selected invoice. A missing, closed or empty dataset does nothing,
// and neither does a row whose invoice key is null or below 1.
void TF_Titulo_Pagar_Detalhe::SpeedButton6Click(TObject* /*Sender*/) {
  data::DataSet* dados = DS_NotaEntrada.GetDataSet();
  if (dados == nullptr || !dados->Active() || dados->IsEmpty()) return;
  const data::Field& nota = dados->FieldByName("SEQUENCIAL_NOTA_ENTRADA");
  if (nota.IsNull() || nota.AsFloat() < 1) return;
  Owned<TF_Titulo_Pagar_Vencimentos_Notas_Entrada> vencimentos = CreateForm<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>();
  // The key must be set before ShowModal, which returns only when the window is closed.
  vencimentos->pb_Sequencial_Nota_Entrada = nota.AsFloat();
  vencimentos->ShowModal();
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterScroll(data::DataSet& DataSet) {
  b_AnexosNota->Enabled = !DataSet.IsEmpty();
}

// --- advance totals ---

void TF_Titulo_Pagar_Detalhe::AbreTotal() {
  Q_Total.Close();
  Q_Total.ParamByName("CHAVE").SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  Q_Total.Open();
}

// The formats are set before the captions are built, because DisplayText applies them. With no
// rows each caption keeps its title and shows no amount, so figures of the previous payable do not
// remain.
void TF_Titulo_Pagar_Detalhe::Q_TotalAfterOpen(data::DataSet& DataSet) {
  for (const char* campo : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO"})
    DataSet.FieldByName(campo).DisplayFormat = "##,###,##0.00";
  const auto valor = [&DataSet](const char* campo) {
    return DataSet.IsEmpty() ? std::string() : DataSet.FieldByName(campo).DisplayText();
  };
  Label_ValorTitulo->Caption = "Valor Título: " + valor("VALOR_ADIANTAMENTO");
  Label_Compensado->Caption = "Compensado: " + valor("T_COMPENSADO");
  Label_Ressarcido->Caption = "Ressarcido: " + valor("T_RESARCIDO");
  Label_Saldo->Caption = "Saldo: " + valor("SALDO");
}

void TF_Titulo_Pagar_Detalhe::Q_TipoBaixaAfterOpen(data::DataSet& DataSet) {
  DataSet.FieldByName("VALOR_PAGO").DisplayFormat = ",0.00";
}

// --- cancelled settlements ---

void TF_Titulo_Pagar_Detalhe::AbreHistoricoCancelamento() {
  Q_HistoricoCancelamento.Close();
  Q_HistoricoCancelamento.ParamByName("sequencial_titulo")
      .SetValue(MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
  Q_HistoricoCancelamento.Open();
}

// --- conversion and advances ---

void TF_Titulo_Pagar_Detalhe::AbreConversao() {
  const Variant chave = MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  // MIN gives one value even when several conversions match: for 12 and 15 it picks 12. Without a
  // match it is null, and 0 is bound below so that both queries still open and can be tested for
  // rows.
  const Variant conversao = ValorSQL(
      "SELECT /*PRG #4044*/ MIN(sequencial_conversao) FROM korva_fin.item_conversao_pagar "
      "WHERE sequencial_titulo_origem = :CHAVE OR sequencial_titulo_destino = :CHAVE",
      {{"CHAVE", chave}});
  for (data::Query* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_CONVERSAO").SetValue(conversao.IsNullOrEmpty() ? Variant(0) : conversao);
    q->Open();
    q->FieldByName("VALOR").DisplayFormat = ",0.00;-,0.00";
  }
  TabConversao->TabVisible = !Q_ConversaoDestino.IsEmpty();
}

// The captions follow the current destination row, and an empty result leaves only their titles.
void TF_Titulo_Pagar_Detalhe::Q_ConversaoDestinoAfterScroll(data::DataSet& DataSet) {
  const bool vazio = DataSet.IsEmpty();
  Label_Conversao->Caption = "Conversão: " + (vazio ? std::string() : DataSet.FieldByName("CONVERSAO").AsString());
  Label_DataConversao->Caption = "Data: " + (vazio ? std::string() : DataSet.FieldByName("DATA").DisplayText());
  Label_ValorConversao->Caption = "Valor: " + (vazio ? std::string() : DataSet.FieldByName("VALOR").DisplayText());
}

// Loads the payables tied to the advance and hides their tab when there are none. TOTAL_PAGO is
// read from the current row after its format is set, so the order of these steps matters for the
// caption.
void TF_Titulo_Pagar_Detalhe::AbreTitulosAdiantamento() {
  const Variant chave = MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
  Q_TitulosAdiantamento.Close();
  Q_TitulosAdiantamento.ParamByName("CHAVE").SetValue(chave);
  Q_TitulosAdiantamento.Open();
  for (const char* campo : {"VALOR_PAGO", "TOTAL_PAGO"})
    Q_TitulosAdiantamento.FieldByName(campo).DisplayFormat = ",0.00;-,0.00";
  TabTitulosAdiantamento->TabVisible = !Q_TitulosAdiantamento.IsEmpty();
  Label_TotalPago->Caption =
      "Total Pago: " + (Q_TitulosAdiantamento.IsEmpty() ? std::string()
                                                        : Q_TitulosAdiantamento.FieldByName("TOTAL_PAGO").DisplayText());
  // The settlement types are reloaded with the same key even when the tab is hidden, so they do
  // not keep the rows of the payable shown before.
  Q_TipoBaixa.Close();
  Q_TipoBaixa.ParamByName("CHAVE").SetValue(chave);
  Q_TipoBaixa.Open();
}

}  // namespace korva::finance
