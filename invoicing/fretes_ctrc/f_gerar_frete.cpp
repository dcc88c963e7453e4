// The freight generation of the invoiced notes: the composition of the freight (manual or from
// the load list's orders), the lookups, the remarks, and the call that has the server generate
// the load list's freight bills, after which the freight-bill list opens.
#include "invoicing/fretes_ctrc/f_gerar_frete.h"

#include "frame/korva_clausula_in.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global.h"
#include "frame/search/pesquisa_global2.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/fretes_ctrc/f_fretes_ctrc.h"
#include "invoicing/nota_faturada/f_nota_faturada.h"
#include "platform/ui/form_classes.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

// Set as the constructor's last statement and cleared by the destructor, so a non-null value means
// the form has been fully built.
TF_GerarFrete* F_GerarFrete = nullptr;

namespace {

// NVL turns an unset flag into 0, which FormShow reads as manual composition; any other number
// switches to the automatic one.
constexpr const char* kSqlParametros = R"(/*PRG #6631*/
SELECT NVL(CALCULA_FRETE_AUTOMATICO, 0) CALCULA_FRETE_AUTOMATICO FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa)";

// With no GROUP BY the sums always come back as exactly one row, which is why FormShow reads the
// fields without testing for an empty result. A note in situation 'C' or 'R' adds 0 to both
// totals, while a null situation counts as 'G' and is kept.
constexpr const char* kSqlPeso = R"(/*PRG #6631*/
SELECT NVL(SUM(I.PESO), 0) PESO_NOTA, NVL(SUM(I.QUANTIDADE), 0) QTDE_ITENS
  FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I, KORVA_MAT.NOTA_SAIDA N
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
   AND NVL(N.SITUACAO, 'G') NOT IN ('C', 'R'))";

// The orders of the selected notes (set 0 of korva.clausula_in) with their freight value and
// gross weight: a lot's weight plus its tare (none for 'CCO' products; the entry lot's whole tare
// when set; else packaging and production tare), or an item's weight plus the tare of its units.
constexpr const char* kSqlFretePedidoAutomatico = R"(/*PRG #6631*/
SELECT T.SEQUENCIAL_TRANSPORTADORA, T.SEQUENCIAL_PEDIDO, T.NUMERO_PEDIDO, T.CLIENTE, T.CIDADE, T.UF, T.VALOR_FRETE,
       T.PESO_BRUTO, COUNT(*) OVER () QUANTIDADE_PEDIDO, SUM(T.PESO_BRUTO) OVER () PESO_BRUTO_TOTAL,
       SUM(T.VALOR_FRETE) OVER () VALOR_FRETE_TOTAL
  FROM (SELECT R.SEQUENCIAL_TRANSPORTADORA, PE.SEQUENCIAL_PEDIDO, PE.NUMERO_PEDIDO, C.RAZAO_SOCIAL CLIENTE, C.CIDADE,
               C.UF, MAX(NVL(PE.VALOR_FRETE, 0)) VALOR_FRETE, SUM(G.PESO) PESO_BRUTO
          FROM KORVA_VEN.ROMANEIO R, KORVA_VEN.PEDIDO PE, KORVA_FIN.CLIENTE C,
               (SELECT I.SEQUENCIAL_PEDIDO,
                       NVL(L.PESO, 0) +
                       CASE WHEN P.TIPO_CLASSIFICACAO = 'CCO' THEN 0
                            WHEN NVL(LE.TARA_TOTAL, 0) <> 0 THEN LE.TARA_TOTAL
                            ELSE NVL(P.EMBALAGEM_INDIVIDUAL, 0) * NVL(P.QUANTIDADE_EMBALAGEM, 0) + NVL(E.PESO, 0) +
                                 NVL(P.TARA_PRODUCAO, 0) END PESO
                  FROM KORVA_VEN.ITEM_PEDIDO I, KORVA_VEN.ITEM_PEDIDO_LOTE L, KORVA_VEN.PRODUTO P,
                       KORVA_VEN.EMBALAGEM E, KORVA_PCP.LOTE_ENTRADA LE
                 WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
                   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                   AND E.SEQUENCIAL_EMBALAGEM(+) = P.SEQUENCIAL_EMBALAGEM
                   AND LE.ID_ITEM_PEDIDO_LOTE(+) = L.ID_ITEM_PEDIDO_LOTE
                UNION ALL
                SELECT I.SEQUENCIAL_PEDIDO,
                       NVL(I.QUANTIDADE_PESO, 0) +
                       CASE WHEN P.TIPO_CLASSIFICACAO = 'CCO' THEN 0
                            ELSE (NVL(P.EMBALAGEM_INDIVIDUAL, 0) * NVL(P.QUANTIDADE_EMBALAGEM, 0) + NVL(E.PESO, 0) +
                                  NVL(P.TARA_PRODUCAO, 0)) * NVL(I.QUANTIDADE_FATURAR, 0) END
                  FROM KORVA_VEN.ITEM_PEDIDO I, KORVA_VEN.PRODUTO P, KORVA_VEN.EMBALAGEM E
                 WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                   AND E.SEQUENCIAL_EMBALAGEM(+) = P.SEQUENCIAL_EMBALAGEM
                   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO_LOTE L
                                    WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)) G
         WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
           AND PE.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
           AND PE.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)
           AND C.CODIGO_CLIENTE(+) = PE.CODIGO_CLIENTE
           AND G.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO
         GROUP BY R.SEQUENCIAL_TRANSPORTADORA, PE.SEQUENCIAL_PEDIDO, PE.NUMERO_PEDIDO, C.RAZAO_SOCIAL, C.CIDADE, C.UF) T
 ORDER BY T.NUMERO_PEDIDO)";

// Serves two callers: Edit1Exit takes the name for the label, and SpeedButton2Click also tests the
// flag that allows the subcontracting remark.
constexpr const char* kSqlTransportadora = R"(/*PRG #6631*/
SELECT RAZAO_SOCIAL, NVL(ACEITA_OBS_SUBCONTRATO, 0) ACEITA_OBS_SUBCONTRATO
  FROM KORVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :sequencial_transportadora)";

constexpr const char* kSqlObservacao = R"(/*PRG #6631*/
SELECT MARCA_VEICULO, PLACA_VEICULO, UF_PLACA FROM KORVA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio)";

constexpr const char* kSqlObservacaoCTRC = R"(/*PRG #6631*/
SELECT OBSERVACAO_CTRC FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :codigo_empresa)";

// Only entities whose types belong to a setup of the connected database user are offered. DISTINCT
// is needed because an entity with several matching relationships would otherwise be listed once
// for each of them.
constexpr const char* kSqlPesquisaEntidade = R"(/*PRG #6631*/
SELECT DISTINCT E.ID_ENTIDADE "Entidade", E.NOME "Razão Social", E.FANTASIA "Fantasia", E.CPF_CNPJ "CPF / CNPJ"
  FROM KORVA_VEN.ENTIDADE E, KORVA_VEN.RELACIONAMENTO_ENTIDADE R, KORVA_VEN.ITEM_SETUP_ENTIDADE I,
       KORVA_VEN.SETUP_ENTIDADE S
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE
   AND I.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
   AND S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE
   AND S.USERNAME = USER
 ORDER BY 2)";

// The freight type codes 1, 2 and 3 decoded here are the ones NumEdit2Exit shows and
// SpeedButton1Click sends for the radio items Carne, Farinha and Sebo; the three places have to
// change together.
constexpr const char* kSqlPesquisaPreco = R"(/*PRG #6631*/
SELECT ID_PRECO_FRETE "Código", COMPLEMENTO_CIDADE "Descrição",
       DECODE(TIPO_FRETE, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') "Tipo Frete"
  FROM KORVA_PEC.PRECO_FRETE
 WHERE CODIGO_EMPRESA = :EMPRESA
   AND ID_PRECO_FRETE IS NOT NULL
 ORDER BY COMPLEMENTO_CIDADE, TIPO_FRETE)";

// Hides only the natures in situation 'I'; NVL gives a null situation the value 'A', so those rows
// stay listed.
constexpr const char* kSqlPesquisaNatureza = R"(/*PRG #6631*/
SELECT ID_NATUREZA_CARGA "Código", DESCRICAO "Descrição"
  FROM KORVA_PEC.NATUREZA_CARGA WHERE NVL(SITUACAO, 'A') <> 'I' ORDER BY 1)";

// Lists only carriers with ACEITA_OBS_SUBCONTRATO = 1, but a code typed straight into Edit1 does
// not pass through this filter, so SpeedButton2Click tests the flag again. The code is the second
// column, matching the ResultField of b_transportadoraClick; reordering the columns would return
// the name.
constexpr const char* kSqlPesquisaTransportadora = R"(/*PRG #6631*/
SELECT RAZAO_SOCIAL "Razão Social", SEQUENCIAL_TRANSPORTADORA "Código"
  FROM KORVA_VEN.TRANSPORTADORA
 WHERE NVL(ACEITA_OBS_SUBCONTRATO, 0) = 1
   AND UPPER(RAZAO_SOCIAL) LIKE :WordSearch ESCAPE '\'
 ORDER BY 1)";

// The selected notes are not among the parameters: SpeedButton1Click leaves them in
// korva.clausula_in under key 1 before running the block. The COMMIT is inside the block, so once
// it succeeds the caller can no longer roll the generation back; if GERAR_FRETE raises an error,
// the COMMIT is not reached.
constexpr const char* kSqlGerarFrete = R"(/*PRG #6631*/
BEGIN
  KORVA_PEC.PKG_FRETE_CTRC.GERAR_FRETE(:sequencial_romaneio, :id_entidade_remetente, :id_preco_frete,
                                       :id_natureza_carga, :quem_paga, :observacao, :sequencial_transportadora,
                                       :considerar_peso, :valor_frete, :peso_nota, :tipo_frete);
  COMMIT;
END;)";

// Only names the query and gives it its text; each one is opened later through ReabreCom, when its
// parameter values are known.
void Consulta(data::Query& query, const char* name, const char* sql) {
  query.Name = name;
  query.SQL.SetText(sql);
}

// An empty rotulo creates no label, as for the sender field, whose group box already carries the
// caption. The "Label_" prefix keeps these captions apart from Label1, Label2 and the others that
// show looked-up descriptions.
TCurrencyEdit* Numero(TForm& form, TWinControl* parent, const char* name, const char* rotulo, const char* formato) {
  if (*rotulo != '\0') form.Add<TLabel>(std::string("Label_") + name, parent)->Caption = rotulo;
  TCurrencyEdit* edit = form.Add<TCurrencyEdit>(name, parent);
  edit->DisplayFormat = formato;
  return edit;
}

// The form works on the selection and current row of the invoiced-note list, so access goes
// through here: a closed list gives a readable message instead of a null dereference.
TF_Nota_Faturada& NotasFaturadas() {
  if (F_Nota_Faturada == nullptr) throw Exception("A tela de notas faturadas não está aberta.");
  return *F_Nota_Faturada;
}

// Focusing a hidden or disabled control raises an error in this kind of form library, so the
// request is dropped when the control cannot take the focus.
void Foca(TWinControl* controle) {
  if (controle->CanFocus()) controle->SetFocus();
}

// The memo's text as typed, without the line break the control ends its last line with.
std::string TextoMemo(const TMemo& memo) {
  // The loop strips every trailing break, not just one: "ABC\r\n\r\n" becomes "ABC". Breaks
  // between lines are kept.
  std::string texto = memo.Text();
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

// Turns a numeric key into edit text without decimals or separators, for example 1234.0 into
// "1234", so that it can be bound or parsed back into a number later. Null or empty gives an empty
// text.
std::string Codigo(const Variant& valor) { return valor.IsNullOrEmpty() ? "" : FormatFloat("0", valor.AsDouble()); }

}  // namespace

KORVA_REGISTER_FORM(TF_GerarFrete);

// Builds the controls in code, gives the queries their SQL and wires the events. No data is read
// here: everything that depends on the selected notes is loaded by FormShow.
TF_GerarFrete::TF_GerarFrete(TComponent* owner) : TF_Single_Form(owner) {
  Caption = "Gerar Frete";
  // The height that fits both composition groups. FormShow subtracts the height of the one it
  // hides, using this same number, so a change here must be repeated there.
  Height = 536;
  Consulta(Q_Parametros, "Q_Parametros", kSqlParametros);
  Consulta(Q_Peso, "Q_Peso", kSqlPeso);
  Consulta(Q_FretePedidoAutomatico, "Q_FretePedidoAutomatico", kSqlFretePedidoAutomatico);
  Consulta(Q_Transportadora, "Q_Transportadora", kSqlTransportadora);
  Consulta(Q_Observacao, "Q_Observacao", kSqlObservacao);
  Consulta(Q_Observacao_CTRC, "Q_Observacao_CTRC", kSqlObservacaoCTRC);

  const auto grupo = [this](const char* name, const char* caption) {
    TGroupBox* g = Add<TGroupBox>(name);
    g->Caption = caption;
    return g;
  };
  const auto rotulo = [this](const char* name, TWinControl* parent) { return Add<TLabel>(name, parent); };
  // Creates a search button and lets F3 in its field act as a click. A null campo, used for the
  // two remark buttons, means no shortcut. The handler keeps a copy of the pointer b because the
  // local variable is gone by the time a key is pressed.
  const auto botao = [this](const char* name, TWinControl* parent, TCustomEdit* campo) {
    TSpeedButton* b = Add<TSpeedButton>(name, parent);
    if (campo != nullptr)
      campo->OnKeyDown = [b](TObject*, Word& key, TShiftState) {
        if (key == VK_F3) b->Click();
      };
    return b;
  };

  GroupBox1 = grupo("GroupBox1", "Remetente");
  NumEdit1 = Numero(*this, GroupBox1, "NumEdit1", "", "0");
  b_Entidade_Remetente = botao("b_Entidade_Remetente", GroupBox1, NumEdit1);
  Label1 = rotulo("Label1", GroupBox1);
  Label11 = rotulo("Label11", GroupBox1);

  // Group of the manual composition, with price, nature, weights and carrier. In automatic mode it
  // is hidden, yet its fields are still filled by FormShow and sent to the server.
  GroupBox2 = grupo("GroupBox2", "Composição do Frete");
  AdrockRadioGroup1 = Add<TRadioGroup>("AdrockRadioGroup1", GroupBox2);
  AdrockRadioGroup1->Items.Add("Pago");
  AdrockRadioGroup1->Items.Add("A Pagar");
  AdrockRadioGroup1->SetItemIndex(0);
  NumEdit2 = Numero(*this, GroupBox2, "NumEdit2", "Preço Frete", "0");
  B_Cidade_Destino = botao("B_Cidade_Destino", GroupBox2, NumEdit2);
  Label2 = rotulo("Label2", GroupBox2);
  Label9 = rotulo("Label9", GroupBox2);
  // Holds a different figure in each mode: the value from the price table in manual composition,
  // the sum of the orders' freight in automatic. Both are sent as valor_frete.
  NumEdit6 = Numero(*this, GroupBox2, "NumEdit6", "Valor / Tonelada", ",0.00");
  NumEdit3 = Numero(*this, GroupBox2, "NumEdit3", "Natureza Carga", "0");
  B_NaturezaCarga = botao("B_NaturezaCarga", GroupBox2, NumEdit3);
  Label3 = rotulo("Label3", GroupBox2);
  // The calculated weight is read-only and goes to the server as peso_nota. NumEdit5 starts with
  // the same number but can be edited, and goes separately as considerar_peso.
  NumEdit4 = Numero(*this, GroupBox2, "NumEdit4", "Peso Notas", ",0.000");
  NumEdit4->ReadOnly = true;
  NumEdit7 = Numero(*this, GroupBox2, "NumEdit7", "Qtde Itens", ",0.000");
  NumEdit7->ReadOnly = true;
  NumEdit5 = Numero(*this, GroupBox2, "NumEdit5", "Considerar Peso", ",0.000");
  Add<TLabel>("Label_Edit1", GroupBox2)->Caption = "Transportadora";
  Edit1 = Add<TEdit>("Edit1", GroupBox2);
  b_transportadora = botao("b_transportadora", GroupBox2, Edit1);
  Label16 = rotulo("Label16", GroupBox2);

  // Group of the automatic composition, which asks only for the freight type and the cargo nature,
  // the rest coming from the orders.
  GroupBox3 = grupo("GroupBox3", "Composição do Frete");
  Add<TLabel>("Label_cxRadioGroup1", GroupBox3)->Caption = "Tipo Frete";
  // The order of the items matters: the index plus one is the freight type code sent, so Carne is
  // 1, Farinha 2 and Sebo 3.
  cxRadioGroup1 = Add<TRadioGroup>("cxRadioGroup1", GroupBox3);
  cxRadioGroup1->Items.Add("Carne");
  cxRadioGroup1->Items.Add("Farinha");
  cxRadioGroup1->Items.Add("Sebo");
  NumEdit9 = Numero(*this, GroupBox3, "NumEdit9", "Natureza Carga", "0");
  SpeedButton4 = botao("SpeedButton4", GroupBox3, NumEdit9);
  Label22 = rotulo("Label22", GroupBox3);

  GroupBox4 = grupo("GroupBox4", "Observações");
  Memo1 = Add<TMemo>("Memo1", GroupBox4);
  Memo1->MaxLength = 200;
  B_InsereObservacao = botao("B_InsereObservacao", GroupBox4, nullptr);
  B_InsereObservacao->Hint = "Insere Observação Padrão (F8)";
  SpeedButton2 = botao("SpeedButton2", GroupBox4, nullptr);
  SpeedButton2->Hint = "Insere Observação de Transporte";
  // F8 is attached to the memo itself because botao was given no field for this button.
  Memo1->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F8) B_InsereObservacao->Click();
  };

  SpeedButton1 = AddToolbarButton(*this, ToolBar1, "SpeedButton1", "Gerar Frete");

  OnShow = [this](TObject* s) { FormShow(s); };
  NumEdit1->OnExit = [this](TObject* s) { NumEdit1Exit(s); };
  NumEdit2->OnExit = [this](TObject* s) { NumEdit2Exit(s); };
  NumEdit3->OnExit = [this](TObject* s) { NumEdit3Exit(s); };
  NumEdit9->OnExit = [this](TObject* s) { NumEdit9Exit(s); };
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
  b_Entidade_Remetente->OnClick = [this](TObject* s) { b_Entidade_RemetenteClick(s); };
  B_Cidade_Destino->OnClick = [this](TObject* s) { B_Cidade_DestinoClick(s); };
  B_NaturezaCarga->OnClick = [this](TObject* s) { B_NaturezaCargaClick(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  b_transportadora->OnClick = [this](TObject* s) { b_transportadoraClick(s); };
  B_InsereObservacao->OnClick = [this](TObject* s) { B_InsereObservacaoClick(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  F_GerarFrete = this;
}

TF_GerarFrete::~TF_GerarFrete() {
  // The comparison keeps the destruction of an older instance from clearing the pointer of a newer
  // one.
  if (F_GerarFrete == this) F_GerarFrete = nullptr;
}

// Company of the note list's current row, so the result follows that query's cursor. A null
// company becomes 0.
double TF_GerarFrete::Empresa() const {
  const data::Field& empresa = NotasFaturadas().Q_Nota_Fiscal.FieldByName("CODIGO_EMPRESA");
  return empresa.IsNull() ? 0.0 : empresa.AsFloat();
}

// The load list comes from the billing form, not from the notes, and is required for the automatic
// totals, the transport remark and the generation. The manual composition can be shown without it.
double TF_GerarFrete::Romaneio() const {
  if (F_Faturamento == nullptr) throw Exception("A tela de faturamento não está aberta.");
  return F_Faturamento->Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
}

// --- showing ---

void TF_GerarFrete::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  // The company is taken from the current note, before the loop below moves the cursor.
  ReabreCom(Q_Parametros, {{"codigo_empresa", Variant(Empresa())}});
  cxRadioGroup1->SetItemIndex(0);
  // A company without a parameters row falls back to manual composition.
  automatico_ = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("CALCULA_FRETE_AUTOMATICO").AsInteger() != 0;

  TF_Nota_Faturada& notas = NotasFaturadas();
  data::Query& nota = notas.Q_Nota_Fiscal;
  // The loop walks the note list's own query, so the row the user was on is remembered and
  // restored afterwards; Empresa() in the later lookups also reads that row.
  const data::Bookmark atual = nota.GetBookmark();
  notas.DBGrid1->SelectedRows().Refresh();
  const std::vector<data::Bookmark> selecionadas = notas.DBGrid1->SelectedRows().ItemList();
  double peso = 0, itens = 0;
  // Empties set 0 first, otherwise orders from an earlier showing would enter the totals again.
  if (automatico_) LimpaClausulaIn(0);
  // Adds up one query result per selected note: notes weighing 1000 and 500 give 1500. The weight
  // is used only in manual mode, the item quantity in both.
  for (data::Bookmark marcador : selecionadas) {
    nota.GotoBookmark(marcador);
    ReabreCom(Q_Peso, {{"SEQUENCIAL_NOTA_SAIDA", nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
    itens += Q_Peso.FieldByName("QTDE_ITENS").AsFloat();
    peso += Q_Peso.FieldByName("PESO_NOTA").AsFloat();
    // Two notes of the same order may be selected; the totals query tests the set with IN, so an
    // order weighing 800 still counts as 800, not 1600.
    if (automatico_) InsereClausulaIn(0, nota.FieldByName("SEQUENCIAL_PEDIDO").Value());
  }
  nota.GotoBookmark(atual);
  NumEdit7->SetValue(itens);
  if (automatico_) {
    // Must run after set 0 is filled. The totals are window sums repeated on each row, so reading
    // the first row is enough and no loop is needed.
    ReabreCom(Q_FretePedidoAutomatico, {{"SEQUENCIAL_ROMANEIO", Variant(Romaneio())}});
    const bool vazio = Q_FretePedidoAutomatico.IsEmpty();
    // With no matching orders the weights and the freight value become 0 rather than being read
    // from a missing row.
    const auto total = [this, vazio](const char* campo) {
      return vazio ? 0.0 : Q_FretePedidoAutomatico.FieldByName(campo).AsFloat();
    };
    NumEdit4->SetValue(total("PESO_BRUTO_TOTAL"));
    NumEdit5->SetValue(total("PESO_BRUTO_TOTAL"));
    NumEdit6->SetValue(total("VALOR_FRETE_TOTAL"));
    // The query is limited to one load list and the carrier belongs to it, so the first row speaks
    // for all the orders.
    Edit1->SetText(vazio ? "" : Codigo(Q_FretePedidoAutomatico.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value()));
    // The exit handler is called directly because filling the field from code does not move the
    // focus out of it, and the carrier's name would not be looked up.
    Edit1Exit(Edit1);
    GroupBox2->Visible = false;
    GroupBox3->Visible = true;
    // Calculated from the fixed full height, not from the current one, so repeated showings do not
    // shrink the form: with a GroupBox2 of 200 the result is 336 each time.
    Height = 536 - GroupBox2->Height;
  } else {
    // The weight to consider starts equal to the weight of the notes; the user may then change it.
    NumEdit4->SetValue(peso);
    NumEdit5->SetValue(peso);
    GroupBox2->Visible = true;
    GroupBox3->Visible = false;
    Height = 536 - GroupBox3->Height;
  }

  // Only a load list with FRETE equal to "E" preselects Pago (0). Another value, a null one or a
  // closed billing form gives A Pagar (1). The index itself is later sent as quem_paga.
  AdrockRadioGroup1->SetItemIndex(F_Faturamento != nullptr &&
                                          F_Faturamento->Q_Romaneio.FieldByName("FRETE").AsString() == "E"
                                      ? 0
                                      : 1);

  // Looks for the company itself among the entities by comparing its CGC with the entity's
  // CPF/CNPJ. The ordering puts the lowest id first if several entities share the number.
  const Variant remetente = ValorSQL(
      "SELECT e.id_entidade FROM korva_ven.entidade e, korva_fis.empresa f "
      " WHERE f.codigo_empresa = :empresa AND e.cpf_cnpj = f.cgc ORDER BY e.id_entidade",
      {{"empresa", Variant(Empresa())}});
  // When the company is found it becomes the sender and the field is locked together with its
  // search. Otherwise the user has to choose one.
  if (!remetente.IsNullOrEmpty()) {
    NumEdit1->SetValue(remetente.AsDouble());
    NumEdit1Exit(NumEdit1);
    NumEdit1->Enabled = false;
    NumEdit1->Color = clMenu;
    b_Entidade_Remetente->Enabled = false;
  }
}

// --- lookups ---

void TF_GerarFrete::NumEdit1Exit(TObject* /*Sender*/) {
  // 0 stands for an empty field: the labels are cleared and no query is run.
  if (NumEdit1->Value() == 0) {
    Label1->Caption = "";
    Label11->Caption = "";
    return;
  }
  const Variant entidade(NumEdit1->Value());
  Label1->Caption = VarToStr(BuscaValor("korva_ven.entidade", "NOME", "ID_ENTIDADE", "", entidade));
  // The state is not on the entity: it is reached through the client linked to it, that client's
  // postal code and the city of the code. If a link is absent the label stays blank. With several
  // clients the lowest client code comes first.
  const Variant uf = ValorSQL(
      "SELECT ci.uf FROM korva_fin.cliente c, korva_fin.cep ce, korva_fin.cidade ci "
      " WHERE c.id_entidade = :entidade AND ce.cep = c.cep AND ci.id_cidade = ce.codigo_cidade ORDER BY c.codigo_cliente",
      {{"entidade", entidade}});
  Label11->Caption = uf.IsNullOrEmpty() ? "" : VarToStr(uf);
}

void TF_GerarFrete::NumEdit2Exit(TObject* /*Sender*/) {
  if (NumEdit2->Value() == 0) {
    Label2->Caption = "";
    Label9->Caption = "";
    // The value came from the price, so clearing the price clears it too; otherwise the old value
    // would still be sent.
    NumEdit6->SetValue(0);
    return;
  }
  // The company is part of the condition, so a price code that exists only for another company is
  // treated as invalid.
  auto preco = ConsultaSQL(
      "SELECT complemento_cidade, DECODE(tipo_frete, 1, 'CARNE', 2, 'FARINHA', 3, 'SEBO') tipo, NVL(valor_frete, 0) valor_frete "
      "  FROM korva_pec.preco_frete WHERE id_preco_frete = :preco AND codigo_empresa = :empresa",
      {{"preco", Variant(NumEdit2->Value())}, {"empresa", Variant(Empresa())}});
  // A price with a blank city description is refused just like one that does not exist.
  if (preco->IsEmpty() || Trim(preco->FieldByName("COMPLEMENTO_CIDADE").AsString()).empty()) {
    MessageDlg("Código preço frete inválido!", mtError, {mbOK});
    Foca(NumEdit2);
    // Abort raises a silent exception, so the assignments below are skipped and callers such as
    // B_Cidade_DestinoClick stop too. The message and the focus change therefore have to come
    // first.
    Abort();
  }
  Label2->Caption = preco->FieldByName("COMPLEMENTO_CIDADE").AsString();
  Label9->Caption = preco->FieldByName("TIPO").AsString();
  // Runs each time the field is left with a valid code, so a value typed by hand into NumEdit6 is
  // replaced by the table's.
  NumEdit6->SetValue(preco->FieldByName("VALOR_FRETE").AsFloat());
}

namespace {

// Shared by the nature fields of the two modes. 0 clears the label without a lookup.
void MostraNatureza(TCurrencyEdit* campo, TLabel* rotulo) {
  rotulo->Caption = campo->Value() == 0 ? ""
                                        : VarToStr(BuscaValor("korva_pec.natureza_carga", "DESCRICAO",
                                                              "ID_NATUREZA_CARGA", "", Variant(campo->Value())));
}

// Common call for the searches that return a code from the first column. Callers treat a null
// result as nothing chosen and leave their field as it was.
Variant Pesquisa2(const std::string& sql, const WrappedSearchDialog::ValoresPesquisa& valores = {}) {
  if (F_PesquisaGlobal2 == nullptr) throw Exception("Pesquisa não disponível.");
  return F_PesquisaGlobal2->Open(sql, valores, 1, 2, 1, pgWordSearch);
}

}  // namespace

void TF_GerarFrete::NumEdit3Exit(TObject* /*Sender*/) { MostraNatureza(NumEdit3, Label3); }
void TF_GerarFrete::NumEdit9Exit(TObject* /*Sender*/) { MostraNatureza(NumEdit9, Label22); }

void TF_GerarFrete::Edit1Exit(TObject* /*Sender*/) {
  const std::string texto = Trim(Edit1->Text());
  // Both an empty text and "0" mean no carrier, the same test SpeedButton2Click makes before
  // inserting the remark.
  if (texto.empty() || texto == "0") {
    Label16->Caption = "";
    return;
  }
  ReabreCom(Q_Transportadora, {{"sequencial_transportadora", Variant(texto)}});
  if (!Q_Transportadora.IsEmpty()) Label16->Caption = Q_Transportadora.FieldByName("RAZAO_SOCIAL").AsString();
}

void TF_GerarFrete::b_Entidade_RemetenteClick(TObject* /*Sender*/) {
  const Variant escolhido = Pesquisa2(kSqlPesquisaEntidade);
  if (escolhido.IsNull()) return;
  NumEdit1->SetValue(escolhido.AsDouble());
  // Setting the value from code does not fire OnExit, so the handler is called to refresh the name
  // and state. The other search buttons follow the same pattern.
  NumEdit1Exit(NumEdit1);
}

void TF_GerarFrete::B_Cidade_DestinoClick(TObject* /*Sender*/) {
  const Variant escolhido = Pesquisa2(kSqlPesquisaPreco, {{"EMPRESA", Variant(Empresa())}});
  if (escolhido.IsNull()) return;
  NumEdit2->SetValue(escolhido.AsDouble());
  // Besides the descriptions, this call loads the price's value into NumEdit6, so a price chosen
  // in the search goes through the same validation as a typed one.
  NumEdit2Exit(NumEdit2);
}

void TF_GerarFrete::B_NaturezaCargaClick(TObject* /*Sender*/) {
  const Variant escolhido = Pesquisa2(kSqlPesquisaNatureza);
  if (escolhido.IsNull()) return;
  NumEdit3->SetValue(escolhido.AsDouble());
  NumEdit3Exit(NumEdit3);
}

// Counterpart of B_NaturezaCargaClick for the automatic mode, with the same list but filling
// NumEdit9.
void TF_GerarFrete::SpeedButton4Click(TObject* /*Sender*/) {
  const Variant escolhido = Pesquisa2(kSqlPesquisaNatureza);
  if (escolhido.IsNull()) return;
  NumEdit9->SetValue(escolhido.AsDouble());
  NumEdit9Exit(NumEdit9);
}

void TF_GerarFrete::b_transportadoraClick(TObject* /*Sender*/) {
  if (F_PesquisaGlobal == nullptr) throw Exception("Pesquisa não disponível.");
  // The search form and its query are shared, so the query is closed before its text is replaced,
  // and the result column and search mode are set again for this use.
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(kSqlPesquisaTransportadora);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant escolhido = F_PesquisaGlobal->Open();
  if (escolhido.IsNull()) return;
  Edit1->SetText(Codigo(escolhido));
  Edit1Exit(Edit1);
}

// --- remarks ---

void TF_GerarFrete::B_InsereObservacaoClick(TObject* /*Sender*/) {
  ReabreCom(Q_Observacao_CTRC, {{"codigo_empresa", Variant(Empresa())}});
  const std::string texto = Q_Observacao_CTRC.IsEmpty() ? "" : Q_Observacao_CTRC.FieldByName("OBSERVACAO_CTRC").AsString();
  if (Trim(texto).empty()) {
    MessageDlg("Observação não cadastrada", mtError, {mbOK});
    return;
  }
  // Replaces whatever the memo holds, while SpeedButton2Click adds to it. To have both texts, the
  // standard remark must be inserted first.
  Memo1->SetText(texto);
}

// Adds the subcontracting sentence, built from the carrier's name and the load list's vehicle. It
// needs a carrier that accepts the remark; each refusal leaves the memo unchanged and tries to
// return the focus to the carrier field.
void TF_GerarFrete::SpeedButton2Click(TObject* /*Sender*/) {
  const std::string texto = Trim(Edit1->Text());
  if (texto.empty() || texto == "0") {
    MessageDlg("Informe a Transportadora!", mtWarning, {mbOK});
    Foca(Edit1);
    return;
  }
  // Queried again from the field's present text rather than relying on the row left by the last
  // Edit1Exit.
  ReabreCom(Q_Transportadora, {{"sequencial_transportadora", Variant(texto)}});
  if (Q_Transportadora.IsEmpty() || Q_Transportadora.FieldByName("ACEITA_OBS_SUBCONTRATO").AsInteger() == 0) {
    MessageDlg("Observação não permitida para esta Transportadora! ", mtInformation, {mbOK});
    Foca(Edit1);
    return;
  }
  ReabreCom(Q_Observacao, {{"sequencial_romaneio", Variant(Romaneio())}});
  // Without a load list row the brand, plate and state come out empty and the sentence is still
  // inserted.
  const auto romaneio = [this](const char* campo) {
    return Q_Observacao.IsEmpty() ? std::string() : Q_Observacao.FieldByName(campo).AsString();
  };
  Memo1->SetText(TextoMemo(*Memo1) + "TRANSPORTE SUBCONTRATADO COM " + Q_Transportadora.FieldByName("RAZAO_SOCIAL").AsString() +
                 ", PROPRIETARIA DO VEICULO MARCA " + romaneio("MARCA_VEICULO") + ", PLACA " + romaneio("PLACA_VEICULO") +
                 ", UF " + romaneio("UF_PLACA"));
}

// --- generation ---

void TF_GerarFrete::SpeedButton1Click(TObject* /*Sender*/) {
  TF_Nota_Faturada& notas = NotasFaturadas();
  data::Query& nota = notas.Q_Nota_Fiscal;
  // A carrier that is not a number stops here, before anything is sent.
  const double transportadora = StrToFloat(Trim(Edit1->Text()));
  const data::Bookmark atual = nota.GetBookmark();
  notas.DBGrid1->SelectedRows().Refresh();
  // Key 1 carries the notes for the server, separate from key 0, which holds the orders used by
  // FormShow. It is cleared first so that notes from a previous generation are not included.
  LimpaClausulaIn(1);
  // The selection is read again here, so the notes sent are those selected at the moment of the
  // click, not those present when the form was shown.
  for (data::Bookmark marcador : notas.DBGrid1->SelectedRows().ItemList()) {
    nota.GotoBookmark(marcador);
    InsereClausulaIn(1, nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  }
  // Puts the note list back on the user's row after the loop has moved its cursor.
  nota.GotoBookmark(atual);

  data::Query bloco;
  bloco.Name = "Q_GerarFrete";
  bloco.SQL.SetText(kSqlGerarFrete);
  bloco.ParamByName("sequencial_romaneio").SetValue(Variant(Romaneio()));
  bloco.ParamByName("id_entidade_remetente").SetValue(Variant(NumEdit1->Value()));
  bloco.ParamByName("id_preco_frete").SetValue(Variant(NumEdit2->Value()));
  // Each mode has its own nature field, and only the visible one is used: NumEdit9 in automatic,
  // NumEdit3 in manual.
  bloco.ParamByName("id_natureza_carga").SetValue(Variant(automatico_ ? NumEdit9->Value() : NumEdit3->Value()));
  bloco.ParamByName("quem_paga").SetValue(Variant(AdrockRadioGroup1->ItemIndex()));
  bloco.ParamByName("observacao").SetValue(Variant(TextoMemo(*Memo1)));
  bloco.ParamByName("sequencial_transportadora").SetValue(Variant(transportadora));
  bloco.ParamByName("considerar_peso").SetValue(Variant(NumEdit5->Value()));
  bloco.ParamByName("valor_frete").SetValue(Variant(NumEdit6->Value()));
  bloco.ParamByName("peso_nota").SetValue(Variant(NumEdit4->Value()));
  // Converts the zero-based index into the type code: Farinha, index 1, is sent as 2. In manual
  // mode the group is hidden and keeps the first item set by FormShow, which sends 1.
  bloco.ParamByName("tipo_frete").SetValue(Variant(cxRadioGroup1->ItemIndex() + 1));
  // If the server raises an error, the exception leaves the method here: the freight-bill list is
  // not opened and this form stays open with its values.
  bloco.ExecSQL();

  F_Fretes_CTRC = CreateOwned<TF_Fretes_CTRC>(ApplicationOwner());
  // Takes ownership of the list, so it is also destroyed if ShowModal throws.
  Owned<TF_Fretes_CTRC> lista(F_Fretes_CTRC);
  lista->ShowModal();
  // ShowModal returns only after the user closes the list; it is then destroyed explicitly, before
  // this form closes.
  lista.reset();
  Close();
}

}  // namespace korva::invoicing
