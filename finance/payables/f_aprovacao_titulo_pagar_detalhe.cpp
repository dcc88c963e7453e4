/*
 * Builds a modal window on one goods return and fills it from four queries keyed by two numbers,
 * the receivable and the order. The constructor creates the controls, ties each query to its data
 * source and grid, and leaves the queries closed. MostraDetalhesDevolucao sets the two keys and
 * then shows the form, and FormShow binds them, opens the queries and adds up the commission
 * account. The keys therefore have to be in place before the form is shown. The toolbar button and
 * the popup item for the receivable share one handler, which locks the receivable's editor before
 * opening it.
 */
#include "finance/payables/f_aprovacao_titulo_pagar_detalhe.h"

#include "finance/receivables/f_titulo_receber_novo.h"
#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "frame/forms/habilita_controles.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "platform/base/format.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// Feeds the header texts. The left joins keep the receivable's row even when it has no linked
// order or agent, so the title number still shows. The agent code is padded to eight digits: 42
// becomes "00000042 - " followed by the name, or by nothing when the agent's row is not found.
const char* const kSqlDetalhes = R"(SELECT /*PRG #4043*/ r.sequencial_pedido SEQUENCIAL_PEDIDO,
       SUBSTR(korva_ven.notas_pedido(r.sequencial_pedido), 1, 100) NOTA_SAIDA, t.numero_titulo NUMERO_TITULO,
       LPAD(t.codigo_representante, 8, '0') || ' - ' || a.razao_social REPRESENTANTE
  FROM korva_fin.titulo_receber t
  LEFT JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
  LEFT JOIN korva_fin.representante a ON a.codigo_representante = t.codigo_representante
 WHERE t.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER)";

// An instruction shows only if its code exists in instrucao_cobranca, because that join is an
// inner one; remittance and return are optional. Instructions of the same date are ordered by
// their sequence number.
const char* const kSqlInstrucao = R"(SELECT /*PRG #4043*/ i.data DATA, i.usuario_criacao USUARIO_CRIACAO,
       c.descricao DESCRICAO, i.complemento COMPLEMENTO, SUBSTR(i.observacao, 1, 250) OBSERVACAO,
       re.numero_remessa NUMERO_REMESSA, rt.data_retorno DATA_RETORNO
  FROM korva_fin.instrucao_titulo i
  JOIN korva_fin.instrucao_cobranca c ON c.codigo_instrucao = i.codigo_instrucao
  LEFT JOIN korva_fin.remessa re ON re.sequencial_remessa = i.sequencial_remessa
  LEFT JOIN korva_fin.retorno rt ON rt.sequencial_retorno = i.sequencial_retorno
 WHERE i.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY i.data, i.sequencial_instrucao_receber)";

// The returned items with a discount, their return's reason and kind, and the agent's commission
// taken back on the order (commission rows of a reversal species only).
const char* const kSqlComissao = R"(SELECT /*PRG #4043*/ p.codigo_produto || ' - ' || p.descricao PRODUTO,
       i.quantidade QUANTIDADE, i.desconto DESCONTO, m.descricao MOTIVO,
       NVL((SELECT SUM(c.valor_comissao) FROM korva_fin.conta_corrente_agente c
              JOIN korva_fin.especie_comissao e ON e.id_especie_comissao = c.id_especie_comissao
             WHERE c.sequencial_pedido = i.sequencial_pedido AND e.operacao = 'D'), 0) DESCONTO_COMISSAO,
       DECODE(d.tipo_devolucao, 'D', 'Devolução', 'B', 'Bonificação', 'Q', 'Quebra de Peso', 'R', 'Refaturamento') TIPO
  FROM korva_ven.item_pedido i
  LEFT JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
  LEFT JOIN korva_ven.devolucao_pedido d ON d.sequencial_pedido = i.sequencial_pedido
  LEFT JOIN korva_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = d.codigo_motivo_devolucao
 WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO
   AND NVL(i.desconto, 0) <> 0
 ORDER BY i.sequencial_item_pedido)";

// TIPO is reduced to two values: 'D' stays 'D', and anything else, null included, becomes 'C'.
// FormShow relies on this when it splits the rows into commission and reversal.
const char* const kSqlContaCorrente = R"(SELECT /*PRG #4043*/ DECODE(c.tipo_liberacao, 'D', 'D', 'C') TIPO,
       c.data_criacao DATA_CRIACAO, c.usuario USUARIO, c.data_liberacao DATA_LIBERACAO, c.documento DOCUMENTO,
       c.valor_comissao VALOR, c.valor_base VALOR_BASE, c.aliquota_comissao ALIQUOTA
  FROM korva_fin.conta_corrente_agente c
 WHERE c.sequencial_pedido = :SEQUENCIAL_PEDIDO
 ORDER BY c.data_criacao, c.id_conta_corrente_agente)";

// Shared by the grid columns and the total labels so that both show amounts alike, with two
// decimals.
constexpr const char* kFormatoValor = "##,###,##0.00";

}  // namespace

KORVA_REGISTER_FORM(TF_AprovacaoTituloPagarDetalhe);

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(TComponent* owner) : TF_Consult_Form(owner) {
  SetName("F_AprovacaoTituloPagarDetalhe");
  Caption = "Detalhes da Devolução";
  b_detalhe->Caption = "&Título Receber";
  b_detalhe->OnClick = [this](TObject* s) { b_detalheClick(s); };
  b_imprime->Visible = false;  // nothing of this screen prints
  b_pedido = AddToolbarButton(*this, ToolBar1, "b_pedido", "&Pedido");
  b_pedido->Enabled = false;

  // Only prepares the query and its source. Opening waits for FormShow, since the key parameters
  // have no values while the form is being constructed.
  const auto consulta = [](data::Query& q, data::DataSource& fonte, const char* nome, const char* sql) {
    q.Name = nome;
    q.SQL.SetText(sql);
    fonte.SetDataSet(&q);
  };
  consulta(Q_Detalhes, DS_Detalhes, "Q_Detalhes", kSqlDetalhes);
  consulta(Q_Instrucao, DS_Instrucao, "Q_Instrucao", kSqlInstrucao);
  consulta(Q_Comissao, DS_Comissao, "Q_Comissao", kSqlComissao);
  consulta(Q_ContaCorrente, DS_ContaCorrente, "Q_ContaCorrente", kSqlContaCorrente);
  // Done in AfterOpen so that the format is applied again each time FormShow reopens the query.
  Q_Comissao.AfterOpen = [](data::DataSet& d) {
    for (const char* campo : {"DESCONTO", "DESCONTO_COMISSAO"}) d.FieldByName(campo).DisplayFormat = kFormatoValor;
  };
  Q_ContaCorrente.AfterOpen = [](data::DataSet& d) {
    for (const char* campo : {"VALOR", "VALOR_BASE"}) d.FieldByName(campo).DisplayFormat = kFormatoValor;
  };

  TPanel* cabecalho = Add<TPanel>("Panel_Cabecalho");
  // Adds a caption and a data-bound text to the header panel. All of these texts read DS_Detalhes,
  // so they follow the current row of Q_Detalhes.
  const auto texto = [this, cabecalho](const char* nome, const char* rotulo, const char* campo) {
    Add<TLabel>(std::string("Label_") + nome, cabecalho)->Caption = rotulo;
    TDBText* t = Add<TDBText>(std::string("DBText_") + nome, cabecalho);
    t->SetDataSource(&DS_Detalhes);
    t->SetDataField(campo);
    return t;
  };
  DBText_Pedido = texto("Pedido", "Pedido", "SEQUENCIAL_PEDIDO");
  DBText_NotaFiscal = texto("NotaFiscal", "Nota Fiscal", "NOTA_SAIDA");
  DBText_Titulo = texto("Titulo", "Título", "NUMERO_TITULO");
  DBText_Agente = texto("Agente", "Agente", "REPRESENTANTE");

  PageControl1 = Add<TPageControl>("PageControl1");
  // Creates a tab filled by one read-only grid and returns both, so that std::tie can store them
  // in the members. Component names come from `nome`, not from the member: the tab held in
  // TabItensDevolvidos is named "TabComissao". Columns appear in the order listed.
  const auto pagina = [this](const char* nome, const char* titulo, data::DataSource* fonte,
                             std::initializer_list<std::pair<const char*, const char*>> colunas) {
    TTabSheet* aba = Add<TTabSheet>(std::string("Tab") + nome, PageControl1);
    aba->Caption = titulo;
    TDBGrid* grade = Add<TDBGrid>(std::string("DBGrid_") + nome, aba);
    grade->Align = alClient;
    grade->ReadOnly = true;
    grade->SetDataSource(fonte);
    for (const auto& [campo, coluna] : colunas) grade->AddColumn(campo, coluna);
    return std::pair<TTabSheet*, TDBGrid*>(aba, grade);
  };
  std::tie(TabInstrucoes, DBGrid_Instrucao) =
      pagina("Instrucao", "Instruções", &DS_Instrucao,
             {{"DATA", "Data"}, {"USUARIO_CRIACAO", "Usuário"}, {"DESCRICAO", "Descrição"},
              {"COMPLEMENTO", "Complemento"}, {"OBSERVACAO", "Observação"}});
  std::tie(TabItensDevolvidos, DBGrid_Comissao) =
      pagina("Comissao", "Itens Devolvidos", &DS_Comissao,
             {{"PRODUTO", "Produto"}, {"QUANTIDADE", "Qtde Devolvida"}, {"DESCONTO", "Desconto"}, {"MOTIVO", "Motivo"},
              {"DESCONTO_COMISSAO", "Desc. Comissão"}, {"TIPO", "Tipo"}});
  std::tie(TabContaCorrente, DBGrid_ContaCorrente) =
      pagina("ContaCorrente", "Conta Corrente", &DS_ContaCorrente,
             {{"TIPO", "Tipo"}, {"DATA_CRIACAO", "Data Criação"}, {"USUARIO", "Usuário"},
              {"DATA_LIBERACAO", "Liberação"}, {"DOCUMENTO", "Documento"}, {"VALOR", "Comissão"},
              {"VALOR_BASE", "Valor Base"}, {"ALIQUOTA", "Alíquota"}});
  // The totals belong to the account tab. Their captions are written by FormShow, once the rows
  // have been read.
  TPanel* totais = Add<TPanel>("Panel_Totais", TabContaCorrente);
  Label_TotalValorBase = Add<TLabel>("Label_TotalValorBase", totais);
  Label_Comissao = Add<TLabel>("Label_Comissao", totais);
  Label_ExtornoComissao = Add<TLabel>("Label_ExtornoComissao", totais);

  PopupDetalhe = Add<TPopupMenu>("PopupDetalhe");
  TituloReceber1 = AddMenuItem(*this, "TituloReceber1", PopupDetalhe, "Título Receber");
  TituloReceber1->ShortCut = TextToShortCut("Ctrl+T");
  // Same handler as the toolbar button, so both ways open the receivable with the same
  // restrictions.
  TituloReceber1->OnClick = [this](TObject* s) { b_detalheClick(s); };
  Pedido1 = AddMenuItem(*this, "Pedido1", PopupDetalhe, "Pedido");
  Pedido1->ShortCut = TextToShortCut("Ctrl+P");
  Pedido1->Enabled = false;  // the return being typed is the order itself
  PopupMenu = PopupDetalhe;

  OnShow = [this](TObject* s) { FormShow(s); };
  // Called last, when every control exists. Inside a constructor the call resolves to this class's
  // own override, even if a further class derives from it.
  FormCreate(this);
}

void TF_AprovacaoTituloPagarDetalhe::FormCreate(TObject* Sender) {
  TF_Consult_Form::FormCreate(Sender);
  titulo_historico = 0;
}

void TF_AprovacaoTituloPagarDetalhe::FormShow(TObject* Sender) {
  TF_Consult_Form::FormShow(Sender);
  // Closing first lets the form be shown again with other keys: the parameter is bound while the
  // query is closed, and opening it fetches the new rows.
  const auto abre = [](data::Query& q, const char* parametro, double valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(Variant(valor));
    q.Open();
  };
  abre(Q_Detalhes, "SEQUENCIAL_TITULO_RECEBER", SequencialTituloReceber);
  abre(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER", SequencialTituloReceber);
  abre(Q_Comissao, "SEQUENCIAL_PEDIDO", SequencialPedido);
  abre(Q_ContaCorrente, "SEQUENCIAL_PEDIDO", SequencialPedido);
  // Reversal rows add only to `estorno`; their base value is left out of `base`, and `comissao` is
  // not reduced by them. A 'C' row with base 1000 and commission 50 plus a 'D' row with commission
  // 20 gives base 1000, commission 50 and reversal 20.
  double base = 0, comissao = 0, estorno = 0;
  for (Q_ContaCorrente.First(); !Q_ContaCorrente.Eof(); Q_ContaCorrente.Next()) {
    // A null amount counts as zero, so an incomplete row does not disturb the totals.
    const auto valor = [this](const char* campo) {
      const data::Field& f = Q_ContaCorrente.FieldByName(campo);
      return f.IsNull() ? 0.0 : f.AsFloat();
    };
    if (Q_ContaCorrente.FieldByName("TIPO").AsString() == "D") {
      estorno += valor("VALOR");
    } else {
      base += valor("VALOR_BASE");
      comissao += valor("VALOR");
    }
  }
  // The grid shares this query, and the loop has left its cursor at the end; this puts it back on
  // the first row.
  Q_ContaCorrente.First();
  Label_TotalValorBase->Caption = "Total Valor Base: " + FormatFloat(kFormatoValor, base);
  Label_Comissao->Caption = "Comissão: " + FormatFloat(kFormatoValor, comissao);
  Label_ExtornoComissao->Caption = "Extorno Comissão: " + FormatFloat(kFormatoValor, estorno);
  // Each showing starts on the instructions tab, whichever tab was active before.
  PageControl1->SetActivePage(TabInstrucoes);
  b_pedido->Enabled = false;
}

void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(TObject* /*Sender*/) {
  Owned<TF_Titulo_Receber_Novo> lista = CreateForm<TF_Titulo_Receber_Novo>();
  lista->AbreTitulos(EmpresaAtual().AsDouble(), SequencialTituloReceber, true, true, true);
  TF_Titulo_Receber_Novo_Detalhe& editor = *lista->Detalhe();
  // The receivable is only looked at: nothing can be changed, saved or started there.
  HabilitaControles(editor, false);
  // Has to follow HabilitaControles, which has just disabled the editor's controls; otherwise the
  // user would have no exit button to leave with.
  editor.B_Sair->Enabled = true;
  editor.Novo1->Visible = false;
  editor.B_GerarParcelas->Visible = false;
  editor.RG_Origem->ReadOnly = true;
  editor.Grava1->Visible = false;
  // Clicked last, so that the restrictions above are already in force when the editor comes up.
  lista->B_Altera->Click();
}

void MostraDetalhesDevolucao(double sequencialTituloReceber, double sequencialPedido) {
  Owned<TF_AprovacaoTituloPagarDetalhe> detalhes = CreateForm<TF_AprovacaoTituloPagarDetalhe>();
  // Set after CreateForm because FormCreate, run by the constructor, resets the mode to 0.
  detalhes->titulo_historico = 1;
  // Both keys must be assigned before ShowModal, since FormShow opens the queries with whatever
  // they hold; left at their default, they would look up key 0.
  detalhes->SequencialTituloReceber = sequencialTituloReceber;
  detalhes->SequencialPedido = sequencialPedido;
  detalhes->ShowModal();
}

}  // namespace korva::finance
