// The inbound-invoice detail: the commission and freight closings an invoice settles — the sales
// representative's commission closing and the purchase commission or purchase freight closing of
// the supplier's entity — chosen in a search, checked on exit against the invoice's supplier and
// dropped when the supplier code is typed again. A closing belongs to one inbound invoice.
#include <string>

#include "frame/search/pesquisa_global5.h"
#include "frame/korva_queries.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"

namespace korva::purchasing {

namespace {

// Virtual-key code of F3 (F1 is 112), compared in the OnKeyDown handlers of both closing edits.
constexpr Word kF3 = 114;

// The closings of the representatives of the supplier's entity, closed since the start of the
// closing process (the day of it) and held by no other inbound invoice.
constexpr const char* kSqlPesquisaContaCorrente = R"(SELECT CCA.CODIGO_REPRESENTANTE "Código Representante",
       R.NOME_FANTASIA "Nome Fantasia", CCA.VALOR "Valor",
       CCA.ID_CONTA_CORRENTE_AGENTE "Código Fechamento Comissão"
  FROM korva_fin.CONTA_CORRENTE_AGENTE CCA
       INNER JOIN korva_fin.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CCA.CODIGO_REPRESENTANTE
       INNER JOIN korva_mat.FORNECEDOR F ON F.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND CCA.DATA_CRIACAO >= (SELECT TRUNC(C.INICIO_FECHAMENTO_COMISSAO) FROM korva.CONFIG_KORVA C)
   AND CCA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA N
                    WHERE N.ID_CONTA_CORRENTE_AGENTE = CCA.ID_CONTA_CORRENTE_AGENTE
                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA))";

// A typed closing under the same conditions, compared with the configured moment itself; one row
// per supplier of the representative's entity.
constexpr const char* kSqlContaCorrente = R"(SELECT F.CODIGO_FORNECEDOR
  FROM korva_fin.CONTA_CORRENTE_AGENTE CCA
       INNER JOIN korva_fin.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CCA.CODIGO_REPRESENTANTE
       LEFT JOIN korva_mat.FORNECEDOR F ON F.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE CCA.ID_CONTA_CORRENTE_AGENTE = :ID_CONTA_CORRENTE_AGENTE
   AND CCA.DATA_CRIACAO >= (SELECT C.INICIO_FECHAMENTO_COMISSAO FROM korva.CONFIG_KORVA C)
   AND CCA.ID_HISTORICO_CALCULO_COMISSAO IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA N
                    WHERE N.ID_CONTA_CORRENTE_AGENTE = CCA.ID_CONTA_CORRENTE_AGENTE
                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA))";

// The purchase closings of the supplier's entity of the kind the category asks for, closed (or
// typed closed) since the start of the purchase closing process, whose species writes no payable
// of its own, without a payable and held by no other inbound invoice.
constexpr const char* kCondicoesEntidade = R"(
   AND NVL(EC.GERAR_TITULO, 0) = 0
   AND CCE.SEQUENCIAL_TITULO_PAGAR IS NULL
   AND CCE.TIPO = :TIPO
   AND (CCE.ID_HISTORICO_COMISSAO_ENTIDADE IS NOT NULL OR CCE.ORIGEM = 'E')
   AND NOT EXISTS (SELECT 1 FROM korva_mat.NOTA_ENTRADA N
                    WHERE N.ID_CONTA_CORRENTE_ENTIDADE = CCE.ID_CONTA_CORRENTE_ENTIDADE
                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA))";

// Ends inside its WHERE clause: b_comissaoentidadeClick appends kCondicoesEntidade, whose
// conditions use the aliases CCE and EC. Both aliases have to stay in the FROM, and nothing such
// as an ORDER BY can follow the last condition here.
constexpr const char* kSqlPesquisaComissaoEntidade = R"(SELECT E.CODIGO_ENTIDADE "Código Entidade",
       E.FANTASIA "Nome Fantasia", CCE.VALOR "Valor",
       CCE.ID_CONTA_CORRENTE_ENTIDADE "Código Fechamento Comissão"
  FROM korva_ven.CONTA_CORRENTE_ENTIDADE CCE
       INNER JOIN korva_ven.ENTIDADE E ON E.ID_ENTIDADE = CCE.ID_ENTIDADE
       INNER JOIN korva_mat.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE
       INNER JOIN korva_fin.ESPECIE_COMISSAO EC ON EC.SEQUENCIAL_ESPECIE_COMISSAO = CCE.SEQUENCIAL_ESPECIE_COMISSAO
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND CCE.DATA_CRIACAO >= (SELECT TRUNC(C.INI_FECHAMENTO_COMISSAO_COMPRA) FROM korva.CONFIG_KORVA C))";

// Also completed by kCondicoesEntidade, so a typed closing meets the same kind, payable and
// ownership conditions as a searched one. The supplier is left-joined: a closing whose entity has
// no supplier still returns a row, with a null code, and is refused for its supplier rather than
// as not found.
constexpr const char* kSqlComissaoEntidade = R"(SELECT F.CODIGO_FORNECEDOR
  FROM korva_ven.CONTA_CORRENTE_ENTIDADE CCE
       INNER JOIN korva_fin.ESPECIE_COMISSAO EC ON EC.SEQUENCIAL_ESPECIE_COMISSAO = CCE.SEQUENCIAL_ESPECIE_COMISSAO
       LEFT JOIN korva_mat.FORNECEDOR F ON F.ID_ENTIDADE = CCE.ID_ENTIDADE
 WHERE CCE.ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE
   AND CCE.DATA_CRIACAO >= (SELECT C.INI_FECHAMENTO_COMISSAO_COMPRA FROM korva.CONFIG_KORVA C))";

// An inserted row counts as being edited, so callers that test this before Edit() leave a new
// invoice in its insert state.
bool EmEdicao(const data::DataSet& nota) { return nota.State() == data::dsEdit || nota.State() == data::dsInsert; }

// Focus is requested only from a control that can take it; otherwise the call does nothing and the
// focus stays where it is.
void Foca(TWinControl* edit) {
  if (edit->CanFocus()) edit->SetFocus();
}

// Whether one of the rows names the invoice's supplier.
bool DoFornecedor(data::DataSet& linhas, const data::Field& fornecedor) {
  // An entity may have several suppliers, and one match is enough. With rows 10, null and 25 and
  // an invoice of supplier 25, 10 differs, the null is skipped and 25 returns true.
  for (linhas.First(); !linhas.Eof(); linhas.Next())
    if (!linhas.FieldByName("CODIGO_FORNECEDOR").IsNull() &&
        linhas.FieldByName("CODIGO_FORNECEDOR").AsFloat() == fornecedor.AsFloat())
      return true;
  // An empty result also ends here, so the exit handlers test IsEmpty() first to give that case
  // its own message.
  return false;
}

}  // namespace

// Builds the two closing edits with their search buttons on panels that must already exist. Both
// edits write straight into the invoice row through DS_Nota_Entrada, which is why the checks below
// read the field and not the edit's text.
void TF_Nota_Entrada_Detalhe_Novo::construirComissao() {
  data::DataSource* nota = &lista_.DS_Nota_Entrada;
  Add<TLabel>("LabelContaCorrente", PnlContaCorrente)->Caption = "Fechamento Comissão Venda";
  DBContaCorrente = Add<TDBEdit>("DBContaCorrente", PnlContaCorrente);
  DBContaCorrente->SetDataSource(nota);
  DBContaCorrente->SetDataField("ID_CONTA_CORRENTE_AGENTE");
  SbtContaCorrente = Add<TSpeedButton>("SbtContaCorrente", PnlContaCorrente);
  SbtContaCorrente->OnClick = [this](TObject* s) { SbtContaCorrenteClick(s); };
  DBContaCorrente->OnExit = [this](TObject* s) { DBContaCorrenteExit(s); };
  // F3 in the edit goes through the button's Click, so key and mouse share one search path.
  DBContaCorrente->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == kF3) SbtContaCorrente->Click();
  };
  Lb_ComissaoEntidade = Add<TLabel>("Lb_ComissaoEntidade", Pnl_FechamentoComissaEntidade);
  Lb_ComissaoEntidade->Caption = "Código Fechamento";
  DBE_ComissaoEntidade = Add<TDBEdit>("DBE_ComissaoEntidade", Pnl_FechamentoComissaEntidade);
  DBE_ComissaoEntidade->SetDataSource(nota);
  DBE_ComissaoEntidade->SetDataField("ID_CONTA_CORRENTE_ENTIDADE");
  b_comissaoentidade = Add<TSpeedButton>("b_comissaoentidade", Pnl_FechamentoComissaEntidade);
  b_comissaoentidade->OnClick = [this](TObject* s) { b_comissaoentidadeClick(s); };
  DBE_ComissaoEntidade->OnExit = [this](TObject* s) { DBE_ComissaoEntidadeExit(s); };
  DBE_ComissaoEntidade->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == kF3) b_comissaoentidade->Click();
  };
  // Both party edits report to one handler, which itself decides whether the change was typed by
  // the user.
  for (TDBEdit* edit : {DBEdit1, DBEdtCNPJPessoa}) edit->OnChange = [this](TObject* s) { DBEdit1Change(s); };
}

// Drops the closing already chosen, because it was checked against the supplier code that is now
// being replaced. It acts only while DBEdit1 has the focus and the row is in edit or insert, so
// changes caused by loading or scrolling a row leave the closing alone.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change(TObject* /*Sender*/) {
  // The party fields change as the browser's list reopens, before the detail edits any row.
  if (MainTable == nullptr || !DBEdit1->Focused()) return;
  data::DataSet& nota = *MainTable;
  if (!nota.Active() || !EmEdicao(nota)) return;
  // The flag limits the clearing to invoices whose category validates this closing; on others the
  // stored value stays.
  if (valida_comissao && !nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").IsNull())
    nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").Clear();
  // Purchase commission and purchase freight closings share this one column, so either flag is
  // enough to clear it.
  if ((valida_comissao_compra || valida_fechamento_frete_compra) &&
      !nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").IsNull())
    nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").Clear();
}

// Precondition of both searches, which filter by the supplier code. On a missing supplier it
// warns, moves to the supplier edit if that is enabled, and returns false so that the caller
// stops.
bool TF_Nota_Entrada_Detalhe_Novo::FornecedorInformado() {
  if (!MainTable->FieldByName("CODIGO_FORNECEDOR").IsNull()) return true;
  MessageDlg("Informe o Fornecedor!", mtWarning, {mbOK});
  if (DBEdit1->Enabled) Foca(DBEdit1);
  return false;
}

void TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick(TObject* /*Sender*/) {
  // The supplier is tested first, so its warning appears even when the category validates no
  // commission closing.
  if (!FornecedorInformado() || !valida_comissao) return;
  data::DataSet& nota = *MainTable;
  // The invoice's own key is passed so that the closing it already holds is still offered; only
  // closings held by other invoices are left out.
  const Variant escolhido = F_PesquisaGlobal5->Open(
      kSqlPesquisaContaCorrente, 4, 1, 1, pgWordSearch, "",
      {{"CODIGO_FORNECEDOR", nota.FieldByName("CODIGO_FORNECEDOR").Value()},
       {"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}});
  // Leaving the search without a choice keeps the current closing and does not put the row into
  // edit.
  if (escolhido.IsNullOrEmpty()) return;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("ID_CONTA_CORRENTE_AGENTE").SetValue(escolhido);
  // Setting the field from code does not leave the edit, so the exit check is called directly and
  // the chosen closing passes the same test as a typed one.
  DBContaCorrenteExit(DBContaCorrente);
}

// Shared refusal of both exits: the field to clear is the one the edit is bound to, so passing the
// right edit selects the right column. The focus goes back last, once the refused value is gone.
void TF_Nota_Entrada_Detalhe_Novo::RecusaFechamento(TDBEdit* edit, const std::string& mensagem) {
  MessageDlg(mensagem, mtWarning, {mbOK});
  data::DataSet& nota = *MainTable;
  // The check can run while the row is only being browsed, and a field can be cleared only in edit
  // or insert.
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName(edit->DataField()).Clear();
  Foca(edit);
}

void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  const data::Field& fechamento = nota.FieldByName("ID_CONTA_CORRENTE_AGENTE");
  // An empty closing is accepted here without a query; this check judges only a value that is
  // present.
  if (Trim(fechamento.AsString()).empty() || !valida_comissao) return;
  const auto linhas = ConsultaSQL(kSqlContaCorrente, {{"ID_CONTA_CORRENTE_AGENTE", fechamento.Value()},
                                                      {"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}});
  // No row means the closing fails a condition of the query; rows without the invoice's supplier
  // mean a valid closing of someone else. Both clear the field, with different messages.
  if (linhas->IsEmpty())
    RecusaFechamento(DBContaCorrente, "Comissão de Fechamento inválida ou não foi fechada a comissão!");
  else if (!DoFornecedor(*linhas, nota.FieldByName("CODIGO_FORNECEDOR")))
    RecusaFechamento(DBContaCorrente,
                     "Fornecedor informado na nota diferente do representante informado no fechamento da comissão!");
}

void TF_Nota_Entrada_Detalhe_Novo::b_comissaoentidadeClick(TObject* /*Sender*/) {
  if (!FornecedorInformado() || !(valida_comissao_compra || valida_fechamento_frete_compra)) return;
  data::DataSet& nota = *MainTable;
  // The kind bound to :TIPO is "CG" when valida_comissao_compra is set and "FG" otherwise, so
  // commission wins if both flags are on. DBE_ComissaoEntidadeExit makes the same choice; if the
  // two differed, a closing picked here would be refused at once.
  const Variant escolhido = F_PesquisaGlobal5->Open(
      std::string(kSqlPesquisaComissaoEntidade) + kCondicoesEntidade, 4, 1, 1, pgWordSearch, "",
      {{"CODIGO_FORNECEDOR", nota.FieldByName("CODIGO_FORNECEDOR").Value()},
       {"TIPO", Variant(std::string(valida_comissao_compra ? "CG" : "FG"))},
       {"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}});
  if (escolhido.IsNullOrEmpty()) return;
  if (!EmEdicao(nota)) nota.Edit();
  nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").SetValue(escolhido);
  // Runs the exit check on the picked closing, which compares the creation date with the
  // configured moment and not just its day.
  DBE_ComissaoEntidadeExit(DBE_ComissaoEntidade);
}

void TF_Nota_Entrada_Detalhe_Novo::DBE_ComissaoEntidadeExit(TObject* /*Sender*/) {
  data::DataSet& nota = *MainTable;
  const data::Field& fechamento = nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE");
  // With neither flag set the field is not checked, whatever it holds.
  if (Trim(fechamento.AsString()).empty() || !(valida_comissao_compra || valida_fechamento_frete_compra)) return;
  const auto linhas = ConsultaSQL(std::string(kSqlComissaoEntidade) + kCondicoesEntidade,
                                  {{"ID_CONTA_CORRENTE_ENTIDADE", fechamento.Value()},
                                   {"TIPO", Variant(std::string(valida_comissao_compra ? "CG" : "FG"))},
                                   {"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNota())}});
  // The query cannot tell which of its conditions failed, so the message lists the possible
  // causes. A condition added to kCondicoesEntidade needs its cause added to this text.
  if (linhas->IsEmpty()) {
    const bool comissao = valida_comissao_compra;
    RecusaFechamento(DBE_ComissaoEntidade,
                     std::string("Código de Fechamento não Localizado!\rVerifique se ") +
                         (comissao ? "a Comissão Compra foi fechada ou " : "o Frete Compra foi fechado ou ") +
                         "\rSe este fechamento já foi relacionado a um outra Nota Entrada ou \r"
                         "Se está setado a Data de Início do Processo de Fechamento de " +
                         (comissao ? "Comissão de Compra" : "Frete Compra") +
                         " no Config do Sistema ou \r"
                         "Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!");
  } else if (!DoFornecedor(*linhas, nota.FieldByName("CODIGO_FORNECEDOR"))) {
    // The closing exists and is free, but no supplier of its entity is the one on the invoice.
    RecusaFechamento(DBE_ComissaoEntidade,
                     "Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!");
  }
}

}  // namespace korva::purchasing
