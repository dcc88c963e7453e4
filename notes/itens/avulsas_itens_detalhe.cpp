// The service-note item editor: opening, the item fields with the item total and the CFOP with
// its search, its check against the states and the DIFAL page.
#include "frame/fiscal_helpers.h"
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "notes/detalhe/f_notas_fiscais_detalhe.h"
#include "notes/itens/controles_dados_item.h"
#include "notes/itens/f_notas_fiscais_avulsas_itens_detalhe.h"
#include "notes/itens/regras_tributacao_item.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::notes {

namespace {

// The filter on OPERACAO means that a CFOP registered for another operation returns no row, and
// DBEdit15Exit then reports it as nonexistent.
constexpr const char* kSqlNatureza = R"(/*PRG# 6752*/
SELECT OPERACAO, TIPO_NATUREZA, NOME
  FROM korva_mat.natureza_operacao
 WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
   AND OPERACAO = 'S')";

// The largest CFOP of the ICMS group rows for the note's region and category; with :ITENS 1 only
// the groups of the products of the note's service items.
constexpr const char* kSqlNaturezaGrupo = R"(/*PRG# 6752*/
SELECT NVL(MAX(I.CODIGO_NATUREZA_OPERACAO), 0)
  FROM korva_ven.ITEM_GRUPO_ICMS I, korva_mat.NOTA_SAIDA N, korva_mat.ESTADO E
 WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
   AND E.UF = N.UF
   AND I.DESTINO = E.CODIGO_REGIAO_UF
   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
   AND (:ITENS = 0 OR I.ID_GRUPO_ICMS IN (SELECT P.SEQUENCIAL_GRUPO_ICMS
                                           FROM korva_mat.ITEM_NOTA_SERVICO S, korva_ven.PRODUTO P
                                          WHERE S.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                                            AND P.CODIGO_PRODUTO = S.CODIGO_PRODUTO)))";

// The outer join keeps products without a fiscal classification: they come back with a rate of 0
// and are not lost.
constexpr const char* kSqlIpiProduto = R"(/*PRG# 6752*/
SELECT NVL(P.TRIBUTA_IPI, 0) TRIBUTA_IPI, NVL(C.ALIQUOTA_IPI, 0) ALIQUOTA_IPI
  FROM korva_ven.PRODUTO P, korva_fis.CLASSIFICACAO_FISCAL C
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND C.ID_CLASSIFICACAO_FISCAL (+) = P.ID_CLASSIFICACAO_FISCAL)";

}  // namespace

// --- helpers ---

data::Query& TF_NotasFiscaisAvulsasItensDetalhe::item() const {
  // The detail's service items, also while the editor is closed (the DIEF choice is kept current).
  return MainTable != nullptr ? *MainTable : detalhe_.Q_Item_Servico;
}

data::Query& TF_NotasFiscaisAvulsasItensDetalhe::nota() const { return detalhe_.Nota(); }

// Null reads as 0, which suits the sums but hides the difference; code that must tell them apart
// asks the field itself, as the null tests on SEQUENCIAL_PRODUTO do.
double TF_NotasFiscaisAvulsasItensDetalhe::valor(const char* campo) const {
  const data::Field& field = item().FieldByName(campo);
  return field.IsNull() ? 0 : field.AsFloat();
}

std::string TF_NotasFiscaisAvulsasItensDetalhe::texto(const char* campo) const {
  return item().FieldByName(campo).AsString();
}

// Doesn't check the row's state. DBEdit9Exit and Valor_Total test Editando before they write.
void TF_NotasFiscaisAvulsasItensDetalhe::grava(const char* campo, double valor) {
  item().FieldByName(campo).SetAsFloat(valor);
}

// Takes a Variant, so unlike grava it can also set a field to null.
void TF_NotasFiscaisAvulsasItensDetalhe::escreve(const char* campo, const Variant& valor) {
  item().FieldByName(campo).SetValue(valor);
}

bool TF_NotasFiscaisAvulsasItensDetalhe::Editando() const {
  return item().State() == data::dsEdit || item().State() == data::dsInsert;
}

// The whole text is compared, origin digit included: "061" matches, "61" does not.
bool TF_NotasFiscaisAvulsasItensDetalhe::CSTMonofasicoDaLinha() const {
  const std::string cst = texto("CODIGO_SITUACAO_TRIBUTARIA");
  return cst == "002" || cst == "015" || cst == "053" || cst == "061";
}

// Both halves are needed: the visible panel says that the product is under the regime, the code
// says that this row uses it.
bool TF_NotasFiscaisAvulsasItensDetalhe::CaminhoMonofasico() const {
  return Pn_TributacaoMonofasica->Visible && CSTMonofasicoDaLinha();
}

bool TF_NotasFiscaisAvulsasItensDetalhe::TipoProduto() const { return texto("TIPO") == "P"; }

// The colour for the disabled state is the caller's choice; an enabled control gets the window
// colour, which also undoes Trava.
void TF_NotasFiscaisAvulsasItensDetalhe::Habilita(TControl* controle, bool habilitado, TColor desabilitada) {
  controle->Enabled = habilitado;
  controle->Color = habilitado ? clWindow : desabilitada;
}

// Setting the focus on a hidden or disabled control raises an error in this kind of form library,
// so such a request is ignored.
void TF_NotasFiscaisAvulsasItensDetalhe::Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

// Never returns: after the message and the focus change, Abort raises its silent exception.
// Callers rely on this and go on below the call as if the check had passed.
void TF_NotasFiscaisAvulsasItensDetalhe::Recusa(TWinControl* edit, const std::string& mensagem) {
  MessageDlg(mensagem, mtError, {mbOK});
  Foca(edit);
  Abort();
}

// Clears what an earlier showing of the same form may have left. It must run before the loading
// steps in FormShow, or it would wipe their results.
void TF_NotasFiscaisAvulsasItensDetalhe::ZeraEstado() {
  V_PossuiResolucaoSefaz_33 = 0;
  V_CodigoTipoTributacao = 0;
  V_Diferimento = 0;
  V_CodigoTipoReducao = 0;
  V_CodigoSituacaoTributaria.clear();
  V_CodigoAjusteIcmsDesonerado.clear();
  V_AliquotaAdRemICMS = 0;
  V_AliquotaReducaoAdRemICMS = 0;
  V_AliquotaAdRemICMSRetencao = 0;
  V_AliquotaICMSDiferido = 0;
  V_AliquotaAdRemICMSRetidoAnteriormente = 0;
  V_MotivoReducaoAdRem = 0;
  V_SituacaoTributariaIcmsOrigemMonofasica = false;
}

// A changed parameter takes effect only when the query is opened again, hence the close first. The
// CFOP search and the CFOP check both need the states of the current note.
void TF_NotasFiscaisAvulsasItensDetalhe::ReabreUF() {
  detalhe_.Q_UF.Close();
  detalhe_.Q_UF.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(item().FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
  detalhe_.Q_UF.Open();
}

// --- opening ---

void TF_NotasFiscaisAvulsasItensDetalhe::FormShow(TObject* Sender) {
  // State is cleared, then the base class shows the form, then the item's rules and remembered
  // values are loaded. The later steps read the current item, so they stay behind the base call.
  ZeraEstado();
  TF_DetailGrid5::FormShow(Sender);
  Q_Entidade.Close();
  Q_Entidade.ParamByName("CODIGO_CLIENTE").SetValue(nota().FieldByName("CODIGO_CLIENTE").Value());
  Q_Entidade.ParamByName("CODIGO_FORNECEDOR").SetValue(nota().FieldByName("CODIGO_FORNECEDOR").Value());
  Q_Entidade.Open();
  vicmsDiferidoGrupoICMS = 0;

  // The code edit follows the item's type.
  const int tipo = DBRadioGroupTipo->ItemIndex();
  // The position matches the entries of DBRadioGroupTipo: index 0 is the product code and index 1
  // the material code.
  static const char* const kCampos[] = {"CODIGO_PRODUTO", "CODIGO_MATERIAL", "ID_ESPECIE_GADO"};
  // ItemIndex is -1 when the type matches no entry; caption and column then stay as they were.
  if (tipo >= 0 && tipo < 3) {
    LabelProduto->Caption = DBRadioGroupTipo->Items[tipo];
    DBEdit9->SetDataField(kCampos[tipo]);
  }

  verifica_situacao(texto("CODIGO_SITUACAO_TRIBUTARIA"), texto("SITUACAO_TRIBUTARIA_IPI"),
                    texto("SITUACAO_TRIBUTARIA_PIS"));
  PageControl1->SetActivePage(TabICMS);
  configurarDief(texto("OPERACAO"), texto("TIPO_NATUREZA"), valor("VALOR_ICMS_ST"));
  habilitarDIFAL();
  // The remembered values start from the row as loaded, so an exit handler has something valid to
  // compare with.
  old_aliquota_desoneracao = valor("ALIQUOTA_DESONERACAO");
  old_reducao_base_icms = valor("REDUCAO_BASE_ICMS");
  CarregaBeneficioFiscal();
  // Must follow CarregaBeneficioFiscal, which fills the same member: the flag stored on the item
  // wins over the one just looked up.
  V_PossuiResolucaoSefaz_33 = static_cast<int>(valor("POSSUI_RESOLUCAO_ICMS_SEFAZ"));
  Old_BaseCalculoICMS = valor("BASE_CALCULO_ICMS");
  V_SituacaoTributariaIcmsOrigemMonofasica = CSTMonofasicoDaLinha();
  old_adRemICMSReten = valor("ADREMICMSRETEN");
  old_adRemICMSRet = valor("ADREMICMSRET");
  // Comes last because it sets widths, captions and locks from the item's product and tax
  // situation, on top of the states set above.
  ExibeTributacaoMonofasica();
}

// --- item fields ---

void TF_NotasFiscaisAvulsasItensDetalhe::b_produtoClick(TObject* /*Sender*/) {
  Foca(DBEdit9);
  const bool produto = TipoProduto();
  // Materials are limited to TIPO_MATERIAL 'S', while products are listed in full. A null answer
  // leaves the item as it is.
  const Variant codigo = F_PesquisaGlobal5->Open(
      produto ? "SELECT /*PRG# 6752*/ DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Código\" FROM korva_ven.PRODUTO"
              : "SELECT /*PRG# 6752*/ NOME \"Descrição\", CODIGO_MATERIAL \"Código\" FROM korva_mat.MATERIAL "
                "WHERE TIPO_MATERIAL = 'S'",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  escreve(produto ? "CODIGO_PRODUTO" : "CODIGO_MATERIAL", codigo);
  // Writing the field from code doesn't fire the edit's exit event, so the handler is called by
  // hand to fill in what depends on the code.
  DBEdit9Exit(b_produto);
}

// An empty description marks an item whose details are still to be filled; an existing one is kept
// together with its unit, IPI rate and CFOP. exitProduto runs in both cases.
void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit9Exit(TObject* /*Sender*/) {
  if (!Editando()) return;
  if (texto("DESCRICAO").empty()) {
    const Variant produto = item().FieldByName("CODIGO_PRODUTO").Value();
    escreve("DESCRICAO", BuscaValor("korva_ven.Produto", "DESCRICAO_FATURAMENTO", "CODIGO_PRODUTO", "", produto));
    escreve("CODIGO_UNIDADE_MEDIDA",
            BuscaValor("korva_ven.Produto", "CODIGO_UNIDADE_MEDIDA", "CODIGO_PRODUTO", "", produto));
    // Under METODO_C neither the IPI rate nor the CFOP is proposed here.
    if (ValorConfig("calculo_faturamento").AsString() != "METODO_C") {
      data::Query ipi;
      ipi.SQL.SetText(kSqlIpiProduto);
      ipi.ParamByName("CODIGO_PRODUTO").SetValue(produto);
      ipi.Open();
      if (!ipi.IsEmpty() && ipi.FieldByName("TRIBUTA_IPI").AsInteger() == 1)
        grava("IPI", ipi.FieldByName("ALIQUOTA_IPI").AsFloat());
      // The CFOP is proposed for a new row only. The search starts with the groups of the note's
      // own products and widens to all groups if that gives 0: a first answer of 0 and a second of
      // 5102 writes 5102.
      if (item().State() == data::dsInsert) {
        const double nota = valor("SEQUENCIAL_NOTA_SAIDA");
        double cfop = NaturezaOperacaoGrupoICMS(true, nota);
        if (cfop == 0) cfop = NaturezaOperacaoGrupoICMS(false, nota);
        grava("CODIGO_NATUREZA_OPERACAO", cfop);
      }
    }
  }
  exitProduto(true);
}

// MAX without grouping returns one row even when nothing matches, and NVL turns that into 0, so 0
// is the sign for "no CFOP found" that DBEdit9Exit tests.
double TF_NotasFiscaisAvulsasItensDetalhe::NaturezaOperacaoGrupoICMS(bool itensDaNota, double sequencialNotaSaida) {
  data::Query grupo;
  grupo.SQL.SetText(kSqlNaturezaGrupo);
  grupo.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(sequencialNotaSaida);
  grupo.ParamByName("ITENS").SetAsInteger(itensDaNota ? 1 : 0);
  grupo.Open();
  return grupo.IsEmpty() || grupo.Fields(0).IsNull() ? 0 : grupo.Fields(0).AsFloat();
}

void TF_NotasFiscaisAvulsasItensDetalhe::b_unidadeClick(TObject* /*Sender*/) {
  Foca(DBEdit11);
  const Variant codigo = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 6752*/ DESCRICAO \"Descrição\", CODIGO_UNIDADE_MEDIDA \"Código\" FROM korva_mat.UNIDADE_MEDIDA",
      2, 2, 1, pgSingle);
  if (codigo.IsNull()) return;
  escreve("CODIGO_UNIDADE_MEDIDA", codigo);
  DBEdit11Exit(b_unidade);
}

// The total is recomputed after the unit because the unit decides between weight and quantity: a
// change to KG can alter the amount although no number was touched.
void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit11Exit(TObject* /*Sender*/) {
  if (Editando())
    escreve("UNIDADE_MEDIDA", BuscaValor("korva_mat.Unidade_Medida", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "",
                                         item().FieldByName("CODIGO_UNIDADE_MEDIDA").Value()));
  Valor_Total();
}

// Does nothing unless the row is being edited and the user may change notes, so the exit handlers
// can call it freely.
void TF_NotasFiscaisAvulsasItensDetalhe::Valor_Total() {
  if (!Editando() || !detalhe_.Usuario_Autorizado_Alterar_Notas()) return;
  double bruto = valor("QUANTIDADE") * valor("VALOR_UNITARIO");
  // Outside the "AGRI" line of business, an item in KG is charged by weight: 12.5 kg at 4.00 gives
  // 50.00, whatever the quantity says. Only this branch truncates the product.
  if (RamoAtividadeEmpresa(nota().FieldByName("CODIGO_EMPRESA").AsFloat()) != "AGRI" &&
      UpperCase(texto("CODIGO_UNIDADE_MEDIDA")) == "KG")
    bruto = Truncar(valor("PESO") * valor("VALOR_UNITARIO"));
  // A percentage other than zero takes precedence and the discount value is then ignored. With
  // 200.00 gross, 5 percent and a value of 30.00, the discount is 10.00 and the total 190.00.
  const double desconto =
      valor("DESCONTO_PERCENTUAL") != 0 ? valor("DESCONTO_PERCENTUAL") * bruto / 100 : valor("DESCONTO_VALOR");
  // IPI is taken on the gross amount, before the discount, and isn't added to the total: 10
  // percent on 200.00 stores 20.00. With a rate of 0 the former IPI_VALOR stays.
  if (valor("IPI") != 0) grava("IPI_VALOR", valor("IPI") / 100 * bruto);
  grava("VALOR_TOTAL", bruto - desconto);
}

// --- CFOP ---

void TF_NotasFiscaisAvulsasItensDetalhe::b_naturezaClick(TObject* /*Sender*/) {
  Foca(DBEdit15);
  ReabreUF();
  std::string sql = "SELECT /*PRG# 6752*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\" "
                    "FROM korva_mat.NATUREZA_OPERACAO WHERE OPERACAO = 'S'";
  // With the check switched on, the list offers only the types that fit the two states, so the
  // user isn't shown a CFOP that the exit check would turn down for its type.
  if (detalhe_.valida_cfop == 1) {
    const std::string ufEmpresa = detalhe_.MainTable->FieldByName("UF_EMPRESA").AsString();
    const std::string uf = detalhe_.Q_UF.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
    // The order matters: equal states are tested first, then "EX", the code for abroad; what
    // remains is another state.
    const char* tipo = ufEmpresa == uf ? "DE" : uf == "EX" ? "EI" : "FE";
    const char* titulo = ufEmpresa == uf ? "\"Nome\"" : "\"Descrição\"";
    sql = std::string("SELECT /*PRG# 6752*/ NOME ") + titulo +
          ", CODIGO_NATUREZA_OPERACAO \"Código\" FROM korva_mat.NATUREZA_OPERACAO WHERE OPERACAO = 'S' "
          "AND TIPO_NATUREZA = '" + tipo + "'";
  }
  const Variant codigo = F_PesquisaGlobal5->Open(sql + " ORDER BY NOME", 2, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  escreve("CODIGO_NATUREZA_OPERACAO", codigo);
  DBEdit15Exit(b_natureza);
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEdit15Exit(TObject* /*Sender*/) {
  // An empty CFOP leaves before the guard object exists, so the DIFAL page isn't updated in that
  // case.
  if (!Editando() || DBEdit15->Text().empty()) return;
  // The DIFAL page follows the CFOP whatever the check decides.
  struct Sempre {
    // The destructor runs on each way out, including the exception raised by Recusa.
    // habilitarDIFAL must therefore not throw: an exception leaving a destructor ends the program.
    TF_NotasFiscaisAvulsasItensDetalhe* form;
    ~Sempre() { form->habilitarDIFAL(); }
  } difal{this};
  ReabreUF();
  data::Query natureza;
  natureza.SQL.SetText(kSqlNatureza);
  natureza.ParamByName("CODIGO_NATUREZA_OPERACAO").SetValue(item().FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
  natureza.Open();
  // Recusa doesn't return, so the row can be read below without another test.
  if (natureza.IsEmpty()) Recusa(DBEdit15, "Natureza de Operação inexistente !");
  const std::string tipo = natureza.FieldByName("TIPO_NATUREZA").AsString();
  const std::string recusa =
      detalhe_.valida_cfop == 1
          ? RecusaNaturezaPorEstado(detalhe_.MainTable->FieldByName("UF_EMPRESA").AsString(),
                                    detalhe_.Q_UF.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), tipo)
          : std::string();
  if (!recusa.empty()) Recusa(DBEdit15, recusa);
  // Reached only by an accepted CFOP. After a refusal the former description and DIEF choice
  // remain, while the DIFAL page already follows the typed code.
  escreve("DESCRICAO_NATUREZA_OPERACAO", natureza.FieldByName("NOME").Value());
  configurarDief(natureza.FieldByName("OPERACAO").AsString(), tipo, valor("VALOR_ICMS_ST"));
}

// Reads the CFOP from the row and not from the edit, so FormShow can use it before anything is
// typed.
void TF_NotasFiscaisAvulsasItensDetalhe::habilitarDIFAL() { HabilitaAbaDifal(*TabDIFAL, texto("CODIGO_NATUREZA_OPERACAO")); }

}  // namespace korva::notes
