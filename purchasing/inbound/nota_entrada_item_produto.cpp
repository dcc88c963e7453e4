// The product of an inbound item: typed by its code, chosen in the product search or found by the
// supplier's own code, it brings its name, units, NCM, a default warehouse, the automatic cost
// discount, its batch flag and direct-application default, in IVA mode its IVA parameters and,
// with automatic entry taxes, the entry-tax rules; and the layout of the product line's boxes.
#include <string>

#include "frame/control_state.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/search/pesquisa_global2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/xml_import/f_msg_regra_nao_localizada.h"

namespace korva::purchasing {

namespace {

// Turns a product code into a filled invoice item. Leaving the code box runs DBEdit1Exit, and the
// search button or F3 writes the chosen code and then calls that same handler; Edit1Exit resolves
// a supplier code and fills a smaller set of fields by itself. The handlers write to
// detalhe_.Q_Item_Entrada and read the invoice from detalhe_.Lista().Q_Nota_Entrada. Abort ends a
// handler at once, leaving the fields written so far on the item. construirProduto has to run
// before the handlers can fire and before PosicionaPaineisProduto places the panels.
constexpr double kPaisIva = 5860;

// Used only as an existence test: no row gives an empty value, which means the code is not
// registered.
constexpr const char* kSqlExisteMaterial = "SELECT 1 FROM korva_mat.MATERIAL WHERE CODIGO_MATERIAL = :P_CODIGO_MATERIAL";

// The material, its classification's NCM, whether its product has a composition, and the export
// and invoicing descriptions of its product on a return bulletin of the invoice.
constexpr const char* kSqlDadosMaterial = R"(SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, M.DESTACA_IPI_BASE_CALCULO_ICMS,
       M.ID_CLASSIFICACAO_FISCAL, korva.SO_NUMERO(CF.CODIGO_NCM) NCM, CF.CODIGO_NCM,
       (SELECT COUNT(*) FROM korva_ven.PRODUTO PC, korva_ven.COMPOSICAO CO
         WHERE PC.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND CO.SEQUENCIAL_PRODUTO = PC.SEQUENCIAL_PRODUTO) POSSUI_COMPOSICAO,
       (SELECT MIN(P.DESCRICAO_EXPORTACAO)
          FROM korva_ven.BOLETIM_OCORRENCIA_DEV BOD, korva_ven.BOLETIM_OCORRENCIA_DEV_ITEM BODI,
               korva_ven.CONTAINER_PRODUTO CP, korva_ven.PRODUTO P
         WHERE BOD.SEQUENCIAL_NOTA_ENTRADA = :V_SEQ_NOTA_ENTRADA
           AND BODI.ID_BOLETIM_OCORRENCIA_DEV = BOD.ID_BOLETIM_OCORRENCIA_DEV
           AND CP.SEQUENCIAL_PEDIDO = BOD.SEQUENCIAL_PEDIDO
           AND CP.SEQUENCIAL_PRODUTO = BODI.SEQUENCIAL_PRODUTO
           AND P.SEQUENCIAL_PRODUTO = BODI.SEQUENCIAL_PRODUTO
           AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL) DESCRICAO_EXPORTACAO,
       (SELECT MIN(P.DESCRICAO_FATURAMENTO)
          FROM korva_ven.BOLETIM_OCORRENCIA_DEV BOD, korva_ven.BOLETIM_OCORRENCIA_DEV_ITEM BODI, korva_ven.PRODUTO P
         WHERE BOD.SEQUENCIAL_NOTA_ENTRADA = :V_SEQ_NOTA_ENTRADA
           AND BODI.ID_BOLETIM_OCORRENCIA_DEV = BOD.ID_BOLETIM_OCORRENCIA_DEV
           AND P.SEQUENCIAL_PRODUTO = BODI.SEQUENCIAL_PRODUTO
           AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL) DESCRICAO_FATURAMENTO
  FROM korva_mat.MATERIAL M
       LEFT JOIN korva_fis.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL
 WHERE M.CODIGO_MATERIAL = :P_CODIGO_MATERIAL)";

// A row comes back only when all five parameters are filled, so a partly configured material
// counts as having none. A rate of 0 is filled; a null rate is not.
constexpr const char* kSqlParametrosIva = R"(SELECT IVA_CODIGO_CFOP, IVA_RUBRO, IVA_INCISO, IVA_CAIXA, IVA_ALIQUOTA
  FROM korva_mat.MATERIAL
 WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND IVA_CODIGO_CFOP IS NOT NULL AND IVA_RUBRO IS NOT NULL AND IVA_INCISO IS NOT NULL
   AND IVA_CAIXA IS NOT NULL AND IVA_ALIQUOTA IS NOT NULL)";

constexpr const char* kSqlUnidadeCompra =
    "SELECT korva_mat.F_UNIDADE_COMPRA(:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL) FROM DUAL";

// The material's own warehouse when it belongs to the invoice's company.
constexpr const char* kSqlAlmoxarifadoMaterial = R"(SELECT NVL(M.CODIGO_ALMOXARIFADO, -1) CODIGO_ALMOXARIFADO
  FROM korva_mat.MATERIAL M, korva_mat.V_ALMOXARIFADO A
 WHERE A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO
   AND M.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The lowest active stock warehouse of the material in the company, else its own warehouse.
constexpr const char* kSqlAlmoxarifadoEstoque = R"(SELECT NVL((SELECT MIN(E.CODIGO_ALMOXARIFADO)
                   FROM korva_mat.ESTOQUE E, korva_mat.V_ALMOXARIFADO A
                  WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL
                    AND E.ATIVO = '1'
                    AND A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO
                    AND NVL(A.CODIGO_EMPRESA, :CODIGO_EMPRESA) = :CODIGO_EMPRESA), M.CODIGO_ALMOXARIFADO)
  FROM korva_mat.MATERIAL M
 WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL)";

// The flag is the highest one among the products that share the material's code and unit, or 0
// when there is no such product. The row itself depends on the company: without a
// PARAMETRO_MATERIAIS record the query is empty and no discount applies.
constexpr const char* kSqlDescontoAutomatico = R"(SELECT NVL((SELECT MAX(P.SUBSTITUICAO_PIS_COFINS)
                   FROM korva_ven.PRODUTO P, korva_mat.MATERIAL M
                  WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL
                    AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
                    AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA), 0) SUBSTITUICAO_PIS_COFINS,
       PM.DESCONTO_AUTOMATICO_CUSTO, PM.PERCENTUAL_DESCONTO_CUSTO
  FROM korva_mat.PARAMETRO_MATERIAIS PM
 WHERE PM.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The batch flag, type and direct-application default live on the material, not on the product
// linked to it.
constexpr const char* kSqlLoteTipoMaterial =
    "SELECT UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL, APLICACAO_DIRETA FROM korva_mat.MATERIAL "
    "WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL";

// The entity of the invoice's supplier (or of its customer when it has no supplier).
constexpr const char* kSqlEntidadeNota = R"(SELECT E.ID_ENTIDADE
  FROM korva_ven.ENTIDADE E
       LEFT JOIN korva_mat.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE
       LEFT JOIN korva_fin.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
 WHERE (:CODIGO_FORNECEDOR <> 0 AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)
    OR (:CODIGO_FORNECEDOR = 0 AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE))";

// The supplier is part of the key, as two suppliers may use the same code for different materials.
constexpr const char* kSqlMaterialFornecedor = R"(SELECT M.NOME, M.CODIGO_MATERIAL
  FROM korva_mat.MATERIAL M, korva_mat.MATERIAL_FORNECEDOR MF
 WHERE MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL
   AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR)";

// Only approved order lines count, and only the presence of a row matters to the caller.
constexpr const char* kSqlOrdemCompraMaterial = R"(SELECT 1
  FROM korva_mat.V_ORDEM_COMPRA_ENTREGUE OCE, korva_mat.ITEM_COMPRA IC
 WHERE IC.NUMERO_ORDEM_COMPRA = OCE.NUMERO_ORDEM_COMPRA
   AND IC.ANO_ORDEM_COMPRA = OCE.ANO_ORDEM_COMPRA
   AND IC.APROVADO = 1
   AND IC.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND OCE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// Order lines are matched through number and year together. The sort by key lets the copies be
// inserted in the order of the originals.
constexpr const char* kSqlGradeCompra = R"(SELECT G.T1, G.T2, G.T3, G.T4, G.T5, G.T6, G.T7, G.T8, G.T9, G.T10, G.DESTINO, G.TIPO
  FROM korva_mat.ORDEM_COMPRA_ENTREGUE OCE, korva_mat.ITEM_COMPRA IC, korva_mat.ITEM_COMPRA_GRADE G
 WHERE OCE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND IC.NUMERO_ORDEM_COMPRA = OCE.NUMERO_ORDEM_COMPRA
   AND IC.ANO_ORDEM_COMPRA = OCE.ANO_ORDEM_COMPRA
   AND IC.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND G.ID_ITEM_COMPRA = IC.ID_ITEM_COMPRA
 ORDER BY G.ID_ITEM_COMPRA_GRADE)";

// The binds carry the column names of kSqlGradeCompra, which lets one list of names move a row
// across. The sequence supplies the new key.
constexpr const char* kSqlInsereGradeEntrada = R"(INSERT INTO korva_mat.ITEM_ENTRADA_GRADE
  (ID_ITEM_ENTRADA_GRADE, SEQUENCIAL_ITEM_ENTRADA, T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, DESTINO, TIPO)
VALUES (korva_mat.SQ_ITEM_ENTRADA_GRADE.NEXTVAL, :SEQUENCIAL_ITEM_ENTRADA, :T1, :T2, :T3, :T4, :T5, :T6, :T7, :T8,
        :T9, :T10, :DESTINO, :TIPO))";

// The product search: materials with their product code and situation.
std::string PesquisaProduto(bool comFornecedor, bool soBoletim) {
  // CorGridPesquisa finds the column by its title "Situação" and compares it with "Bloqueado", so
  // changing either text here ends the red painting. A situation other than D or B shows as empty.
  std::string sql = "SELECT M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\", P.CODIGO_PRODUTO \"Código Produto\",\n"
                    "       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'B', 'Bloqueado') \"Situação\"";
  // This column needs the join added below under the same flag.
  if (comFornecedor) sql += ",\n       MF.CODIGO_MATERIAL_FORNECEDOR \"Código Fornecedor\"";
  // The outer join keeps materials that have no product; their product code is then empty.
  sql += "\n  FROM korva_mat.MATERIAL M\n       LEFT JOIN korva_ven.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL";
  if (comFornecedor)
    sql += "\n       LEFT JOIN korva_mat.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL";
  // A condition that always holds lets each optional filter start with AND.
  sql += "\n WHERE 1 = 1";
  // Example for supplier 10: a material coded by 10 and 20 appears with the code of 10, one that
  // no supplier has coded stays with an empty code, and one coded only by 20 drops out.
  if (comFornecedor) sql += "\n   AND (MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR OR MF.CODIGO_FORNECEDOR IS NULL)";
  // A material without a product has no P row to match, so this filter also removes it.
  if (soBoletim)
    sql += "\n   AND EXISTS (SELECT 1 FROM korva_ven.BOLETIM_OCORRENCIA_DEV_ITEM BI\n"
           "                WHERE BI.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)";
  return sql;
}

// Null reads as 0, so a caller cannot tell a missing value from a real zero; the tests below treat
// both alike.
double Numero(const data::DataSet& linha, const char* campo) {
  const data::Field& f = linha.FieldByName(campo);
  return f.IsNull() ? 0 : f.AsFloat();
}

// The two states in which the handlers write to a dataset.
bool EmEdicao(const data::DataSet& linha) {
  return linha.State() == data::dsEdit || linha.State() == data::dsInsert;
}

// A hidden or disabled control cannot take the focus, so the request is dropped instead of
// failing.
void Foca(TWinControl* controle) {
  if (controle->CanFocus()) controle->SetFocus();
}

}  // namespace

// Creates the four panels of the product line, moves existing boxes into them and connects their
// events. Only sizes are set here; the horizontal places come from PosicionaPaineisProduto, which
// relies on these widths.
void TF_Nota_Entrada_Detalhe_Item_Novo::construirProduto() {
  const auto painel = [&](const char* name) {
    TPanel* p = Add<TPanel>(name, pnlItem);
    p->Height = 41;
    return p;
  };
  pnlCodigoProduto = painel("pnlCodigoProduto");
  pnlCodigoProduto->Width = 330;
  pnlNotaSaida = painel("pnlNotaSaida");
  pnlNotaSaida->Width = 120;
  pnlFabricante = painel("pnlFabricante");
  pnlFabricante->Width = 130;
  pnlAplicacaoDireta = painel("pnlAplicacaoDireta");
  pnlAplicacaoDireta->Width = 110;
  // The boxes are only given a new parent, so they must have been created before this point.
  CODIGO_MATERIAL->SetParent(pnlCodigoProduto);
  b_fornecedor->SetParent(pnlCodigoProduto);
  edtNotaRemessa->SetParent(pnlNotaSaida);
  Edit1->SetParent(pnlFabricante);
  cbTipoAplicacao->SetParent(pnlAplicacaoDireta);
  // The names differ: DBEdit1Exit and DBEdit1KeyDown serve the box CODIGO_MATERIAL.
  CODIGO_MATERIAL->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  CODIGO_MATERIAL->OnKeyDown = [this](TObject* s, Word& key, TShiftState shift) { DBEdit1KeyDown(s, key, shift); };
  b_fornecedor->OnClick = [this](TObject* s) { b_fornecedorClick(s); };
  Edit1->OnExit = [this](TObject* s) { Edit1Exit(s); };
}

// Returns the raw situation letter; the product search shows D as unblocked and B as blocked.
std::string TF_Nota_Entrada_Detalhe_Item_Novo::SituacaoMaterial(double codigo) {
  return BuscaValor("korva_mat.material", "situacao", "codigo_material", "", Variant(codigo)).AsString();
}

// Steps 1 to 8 run only for a filled code on a record that RegistroAlterado reports as changed.
// Steps 9 and 10 lie outside that condition, so leaving the box without a change still reaches the
// entry-tax rules and the form layout.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  // Read once at the start, so the steps for new items all judge the state the handler was entered
  // with.
  const bool inserindo = item.State() == data::dsInsert;
  const Variant material = item.FieldByName("CODIGO_MATERIAL").Value();
  const double empresa = Numero(nota, "CODIGO_EMPRESA");
  const Variant chaveNota = nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();

  if (!material.IsNullOrEmpty() && RegistroAlterado(&item)) {
    // 1. A registered material; a blocked one is accepted after the notice.
    if (ValorSQL(kSqlExisteMaterial, {{"P_CODIGO_MATERIAL", material}}).IsNullOrEmpty()) {
      // Focus goes back before Abort, because nothing after Abort runs and no field has been
      // filled yet.
      MessageDlg("Código Informado não é um material cadastrado!", mtError, {mbOK});
      Foca(CODIGO_MATERIAL);
      Abort();
    }
    if (SituacaoMaterial(material.AsDouble()) == "B")
      MessageDlg("Código informado pertence a um material Bloqueado, verifique!", mtInformation, {mbOK});
    // 2. What the material brings: the name (a returned product's export or invoicing description
    // first), units, IPI-in-base flag, NCM and composition.
    const auto dados = ConsultaSQL(kSqlDadosMaterial, {{"P_CODIGO_MATERIAL", material}, {"V_SEQ_NOTA_ENTRADA", chaveNota}});
    if (!dados->IsEmpty()) {
      // The special descriptions count only when the invoice has a return bulletin. With an empty
      // export description and an invoicing description "Caixa", the item is named "Caixa"; with
      // both empty, or without a bulletin, it takes the material's name.
      const bool comBoletim = Numero(nota, "ID_BOLETIM_OCORRENCIA_DEV") > 0;
      const std::string exportacao = dados->FieldByName("DESCRICAO_EXPORTACAO").AsString();
      const std::string faturamento = dados->FieldByName("DESCRICAO_FATURAMENTO").AsString();
      item.FieldByName("NOME_MATERIAL")
          .SetAsString(comBoletim && !exportacao.empty()    ? exportacao
                       : comBoletim && !faturamento.empty() ? faturamento
                                                            : dados->FieldByName("NOME").AsString());
      const Variant unidade = dados->FieldByName("CODIGO_UNIDADE_MEDIDA").Value();
      // This is the material's stock unit; the purchase unit of step 4 goes to a different field.
      item.FieldByName("UNIDADE_ENTRADA").SetValue(unidade);
      item.FieldByName("DESC_UNIDADE_ENTRADA")
          .SetValue(BuscaValor("korva_mat.unidade_medida", "descricao", "codigo_unidade_medida", "", unidade));
      // Source and item use the same field names here, so one list is enough; a name added must
      // exist in both.
      for (const char* campo : {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM", "POSSUI_COMPOSICAO",
                                "ID_CLASSIFICACAO_FISCAL"})
        item.FieldByName(campo).SetValue(dados->FieldByName(campo).Value());
      // Affects display only: a stored 12.25 shows two decimals for a product with a composition
      // and 12 for the others.
      item.FieldByName("QUANTIDADE_CAIXA").DisplayFormat = Numero(*dados, "POSSUI_COMPOSICAO") != 0 ? ",0.00" : ",0";
    }
    // 3. A company abroad takes the product's IVA parameters, which it may not change.
    const Variant pais = ValorConfig("CODIGO_PAIS_EMPRESA");
    // An unset country leaves the IVA handling off.
    if (!pais.IsNullOrEmpty() && pais.AsDouble() == kPaisIva) {
      const auto iva = ConsultaSQL(kSqlParametrosIva, {{"CODIGO_MATERIAL", material}});
      if (!iva->IsEmpty()) {
        // IVA mode reuses the ordinary tax fields: the rubro goes into CODIGO_SITUACAO_TRIBUTARIA
        // and the IVA rate into ICMS. Code that reads those fields must know which mode it is in.
        item.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(iva->FieldByName("IVA_CODIGO_CFOP").Value());
        item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(iva->FieldByName("IVA_RUBRO").Value());
        item.FieldByName("IVA_INCISO").SetValue(iva->FieldByName("IVA_INCISO").Value());
        item.FieldByName("IVA_CAIXA").SetValue(iva->FieldByName("IVA_CAIXA").Value());
        item.FieldByName("ICMS").SetValue(iva->FieldByName("IVA_ALIQUOTA").Value());
        // Filling a field from code does not fire the box's exit event, so both handlers are
        // called by hand, after the values they may need are in place.
        DBEdit18Exit(DBEdit18);
        DBEditRubroExit(DBEditRubro);
        for (TControl* controle : std::initializer_list<TControl*>{DBEdit18, b_cfop, DBEditRubro, B_Rubro, DBEditInciso,
                                                                    DBEditCaixa, DBEditBaseIVA, DBEditAliquotaIVA,
                                                                    DBEditImpostoIVA})
          controle->Enabled = false;
      } else {
        // The text uses the name written in step 2. There is no Abort here, so the remaining steps
        // still run without IVA parameters.
        MessageDlg("ATENÇÃO! \r\nO Produto informado " + item.FieldByName("CODIGO_MATERIAL").AsString() + " - " +
                       item.FieldByName("NOME_MATERIAL").AsString() +
                       "\r\n não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!",
                   mtError, {mbOK});
        Foca(CODIGO_MATERIAL);
      }
    }
    // 4. The unit the material is bought in, when the item has none; a failure leaves it empty.
    try {
      // Asked for each time, but used only when the item has no unit, so a unit the user chose is
      // kept. Errors other than database errors still pass on.
      const Variant compra =
          ValorSQL(kSqlUnidadeCompra, {{"SEQUENCIAL_NOTA_ENTRADA", chaveNota}, {"CODIGO_MATERIAL", material}});
      if (item.FieldByName("CODIGO_UNIDADE_MEDIDA").IsNull()) item.FieldByName("CODIGO_UNIDADE_MEDIDA").SetValue(compra);
    } catch (const EDatabaseError&) {
      // The purchase unit is only a proposal.
    }
    // 5.
    Q_Unidade.Close();
    // An open query keeps the rows of the previous material, hence close, set the parameter and
    // open again.
    Q_Unidade.ParamByName("MATERIAL").SetValue(material);
    Q_Unidade.Open();
    // 6. A new item's warehouse: the material's own in the invoice's company, else its lowest
    // active stock warehouse there, else its own.
    if (inserindo && material.AsDouble() != 0) {
      // An empty result means that the material has no warehouse or that it belongs to another
      // company; both lead to the stock search.
      const auto proprio =
          ConsultaSQL(kSqlAlmoxarifadoMaterial, {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", Variant(empresa)}});
      Variant almoxarifado;
      if (!proprio->IsEmpty()) {
        if (Numero(*proprio, "CODIGO_ALMOXARIFADO") != -1) almoxarifado = proprio->Fields(0).Value();
      } else {
        // Example: the material's own warehouse 5 belongs to company 1 and the invoice to company
        // 2. With active stock in 7 and 9 of company 2 the item takes 7; without such stock it
        // falls back to 5. A warehouse without a company matches every company.
        almoxarifado =
            ValorSQL(kSqlAlmoxarifadoEstoque, {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", Variant(empresa)}});
        // Empty only when there is neither matching stock nor a warehouse on the material. A new
        // item cannot go on without one, so the later steps are cut off here.
        if (almoxarifado.IsNullOrEmpty()) {
          MessageDlg("Este material não possui almoxarifado !", mtError, {mbOK});
          Foca(CODIGO_MATERIAL);
          Abort();
        }
      }
      if (!almoxarifado.IsNullOrEmpty()) {
        item.FieldByName("CODIGO_ALMOXARIFADO").SetValue(almoxarifado);
        // Runs the box's own exit handler, as if the warehouse had been typed; the test is needed
        // because the event may be unassigned.
        if (CODIGO_ALMOXARIFADO->OnExit) CODIGO_ALMOXARIFADO->OnExit(CODIGO_ALMOXARIFADO);
      }
    }
    // 7. The company's automatic cost discount; none for a product under PIS/COFINS substitution.
    if (inserindo) {
      const auto desconto = ConsultaSQL(kSqlDescontoAutomatico, {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", Variant(empresa)}});
      // With a company rate of 5 the item gets 5, or 0 when the product is under substitution. If
      // the company has the option off, the item's discount is not touched at all.
      if (!desconto->IsEmpty() && Numero(*desconto, "DESCONTO_AUTOMATICO_CUSTO") == 1)
        item.FieldByName("PERCENTUAL_DESCONTO")
            .SetAsFloat(Numero(*desconto, "SUBSTITUICAO_PIS_COFINS") != 0 ? 0
                                                                          : Numero(*desconto, "PERCENTUAL_DESCONTO_CUSTO"));
    }
    // 8. Batches and the material's type.
    if (EmEdicao(item) && Numero(nota, "TRANSFERENCIA") == 0) {
      // Transfer invoices skip this step, so their batch tab and direct-application box stay as
      // they were.
      const auto tipo = ConsultaSQL(kSqlLoteTipoMaterial, {{"CODIGO_MATERIAL", material}});
      if (!tipo->IsEmpty()) {
        const std::string lote = tipo->FieldByName("UTILIZA_LOTE_VALIDADE").AsString();
        // The batch tab is offered only for the flag S, and the flag is copied to the item
        // alongside.
        tsLoteValidade->TabVisible = lote == "S";
        item.FieldByName("UTILIZA_LOTE_VALIDADE").SetAsString(lote);
        // Type S forces direct application on; other types keep the item's value at this point.
        if (tipo->FieldByName("TIPO_MATERIAL").AsString() == "S") item.FieldByName("APLICACAO_DIRETA").SetAsInteger(1);
        // The box is locked whenever the option is set, and must therefore be evaluated after the
        // line above.
        cbTipoAplicacao->Enabled = Numero(item, "APLICACAO_DIRETA") != 1;
      }
    }
  }

  // 9. The entry-tax rules of the product.
  if (EmEdicao(item) && !CODIGO_MATERIAL->Text().empty()) {
    // Has to run before the flag is read, as the flag decides whether any rule is applied.
    AtivaImpostoEntradaAutomatico();
    if (vImpostoEntradaAutomatico) {
      // A null supplier becomes 0 through Numero, which switches the query to the customer.
      const Variant entidade = ValorSQL(kSqlEntidadeNota, {{"CODIGO_FORNECEDOR", Variant(Numero(nota, "CODIGO_FORNECEDOR"))},
                                                           {"CODIGO_CLIENTE", Variant(Numero(nota, "CODIGO_CLIENTE"))}});
      // The rules depend on the category, both states, the establishment's data, the fiscal
      // classification, the entity and the entry date. The classification was filled in step 2, so
      // this call cannot move ahead of it. An unknown entity is passed as 0.
      const RegrasAusentes ausentes = AplicaRegrasImpostoEntrada(
          static_cast<int>(Numero(nota, "SEQUENCIAL_CATEGORIA_ENTRADA")),
          nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString(), nota.FieldByName("UF_EMPRESA").AsString(),
          static_cast<int>(Numero(nota, "NATUREZA_ESTABELECIMENTO")), static_cast<int>(Numero(nota, "ENQUADRAMENTO")),
          static_cast<int>(Numero(item, "ID_CLASSIFICACAO_FISCAL")),
          entidade.IsNullOrEmpty() ? 0 : entidade.AsInteger(), nota.FieldByName("DATA_ENTRADA").AsFloat());
      // One missing rule is enough: the user is told which, and the entry-tax fields are cleared
      // for all taxes, so that no half-filled set remains.
      if (ausentes.icms || ausentes.ipi || ausentes.pisCofins) {
        {
          // Owned by the item form and freed right after.
          Owned<TF_MsgRegraNaoLocalizada> aviso(CreateOwned<TF_MsgRegraNaoLocalizada>(*this));
          aviso->ChamaTela(ausentes.icms, ausentes.ipi, ausentes.pisCofins);
        }
        LimpaCamposImpostoEntrada();
        Foca(CODIGO_MATERIAL);
        // Leaves before step 10, so the layout, the remembered unit price and the rate difference
        // are not refreshed for this code.
        return;
      }
    }
  }

  // 10.
  VerificaAplicacaoDireta();
  AjustaForm();
  if (inserindo) {
    for (int i = 0; i < PageControl1->PageCount(); ++i) {
      TTabSheet* aba = PageControl1->Pages(i);
      // The tab is recognised by its caption, so a change to that text must be made here too. Only
      // a visible tab is brought forward.
      if (aba->Caption == "Distribuição Financeira" && aba->TabVisible) {
        PageControl1->SetActivePage(aba);
        Q_SeriePlaca.Close();
      }
    }
  }
  // Stores the price the item has once the product data is in, with null as 0, as the value for
  // later comparison.
  ValorUnitarioAntigo = Numero(item, "VALOR_UNITARIO");
  RecalculaDiferencialAliquota();
  MarcaCreditoDifal();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1KeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  // F3 goes through the button's own click and respects its disabled state.
  if (Key == VK_F3 && b_fornecedor->Enabled) b_fornecedor->Click();
}

// Builds the search to fit the supplier and the category, lets the user choose, and hands the
// result to DBEdit1Exit so a chosen product is treated like a typed one.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick(TObject* /*Sender*/) {
  data::Query& item = detalhe_.Q_Item_Entrada;
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  // 1. to 3.
  Foca(CODIGO_MATERIAL);
  const double fornecedor = Numero(nota, "CODIGO_FORNECEDOR");
  const Variant usaFornecedor = ValorConfig("UTILIZA_MATERIAL_FORNECEDOR");
  // Supplier codes are joined in only if the setting is 1 and the invoice has a supplier; an
  // invoice from a customer searches without them.
  const bool comFornecedor = !usaFornecedor.IsNullOrEmpty() && usaFornecedor.AsInteger() == 1 && fornecedor != 0;
  // The category's flag is read on the next line, so its query must be open first.
  if (!Q_Categoria.Active()) AbreCategoria();
  const bool soBoletim = Q_Categoria.FieldByName("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger() == 1;
  const std::string sql = PesquisaProduto(comFornecedor, soBoletim);
  TF_PesquisaGlobal2::ValoresPesquisa valores;
  // The parameter is added under the same condition that puts its placeholder into the SQL; the
  // two must stay together.
  if (comFornecedor) valores.emplace_back("CODIGO_FORNECEDOR", Variant(fornecedor));
  // 4. The blocked materials are painted red while the search is open.
  auto& grade = *F_PesquisaGlobal2->DBGrid1;
  // The search form is shared, so its painter is kept and put back on both ways out. The
  // replacement captures this form and must not stay behind after the search.
  const auto pintorAnterior = grade.OnDrawColumnCell;
  grade.OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
    CorGridPesquisa(s, r, col, c, st);
  };
  Variant escolhido;
  try {
    escolhido = F_PesquisaGlobal2->Open(sql, valores, 2, 1, 1, pgWordSearch);
  } catch (...) {
    grade.OnDrawColumnCell = pintorAnterior;
    throw;
  }
  grade.OnDrawColumnCell = pintorAnterior;
  // 5.
  if (escolhido.IsNullOrEmpty() || item.FieldByName("CODIGO_MATERIAL").ReadOnly) return;
  // Editing starts only after a choice was made, so a cancelled search leaves the item's state
  // alone.
  if (!EmEdicao(item)) item.Edit();
  item.FieldByName("CODIGO_MATERIAL").SetValue(escolhido);
  // Assigning the field does not fire the exit event, so the handler is called directly.
  DBEdit1Exit(CODIGO_MATERIAL);
}

// Paints one cell of the search grid: white text for the selected cell of a focused grid, red for
// a blocked material, the grid's own colour otherwise.
void TF_Nota_Entrada_Detalhe_Item_Novo::CorGridPesquisa(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                                        TGridDrawState State) {
  TDBGrid& grade = *F_PesquisaGlobal2->DBGrid1;
  // The selection wins over the red, so a blocked material turns white while it is selected.
  if (State.Contains(gdSelected) && grade.Focused()) {
    grade.Canvas.Font.Color = clWhite;
  } else {
    data::DataSet* linhas = grade.DataSet();
    // FindField gives null for a missing column, where FieldByName would raise an error; such a
    // result is simply drawn in the normal colour.
    const data::Field* situacao = linhas != nullptr ? linhas->FindField("Situação") : nullptr;
    if (situacao != nullptr && situacao->AsString() == "Bloqueado") grade.Canvas.Font.Color = clRed;
  }
  (void)Sender;
  // Comes last because it draws with the font colour set above.
  grade.DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Works from the supplier's code instead of the product code. It does not call DBEdit1Exit, so
// here only the name, codes, units and warehouse are set.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit(TObject* /*Sender*/) {
  const std::string codigo = Edit1->Text();
  if (codigo.empty()) return;
  data::Query& item = detalhe_.Q_Item_Entrada;
  data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
  if (!EmEdicao(item)) item.Edit();
  // 1. The material the supplier knows by this code.
  const auto material = ConsultaSQL(kSqlMaterialFornecedor, {{"CODIGO_FORNECEDOR", nota.FieldByName("CODIGO_FORNECEDOR").Value()},
                                                             {"CODIGO_MATERIAL_FORNECEDOR", Variant(codigo)}});
  if (!material->IsEmpty()) {
    // If the product may not be changed, only the supplier's code is stored and the item keeps its
    // product.
    if (!item.FieldByName("CODIGO_MATERIAL").ReadOnly) {
      item.FieldByName("NOME_MATERIAL").SetValue(material->FieldByName("NOME").Value());
      item.FieldByName("CODIGO_MATERIAL").SetValue(material->FieldByName("CODIGO_MATERIAL").Value());
    }
    item.FieldByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(codigo);
    // The focus goes to DBEdit19 if it is shown, otherwise to DBEdit13.
    Foca(DBEdit19->Visible ? DBEdit19 : DBEdit13);
  } else {
    // An unknown code is reported without stopping, so the steps below go on with the product the
    // item already had.
    MessageDlg("Código Material Fornecedor não Cadastrado !", mtError, {mbOK});
    Foca(CODIGO_MATERIAL);
  }
  // Must be read after step 1, which may just have replaced the product.
  const Variant codigoMaterial = item.FieldByName("CODIGO_MATERIAL").Value();
  // 2. and 3. The units, which are only proposals: a failure leaves them as they are.
  try {
    // Unit and description are fetched in one guarded block: if the first lookup fails, neither
    // field is changed.
    const Variant unidade = BuscaValor("korva_mat.material", "codigo_unidade_medida", "codigo_material", "", codigoMaterial);
    item.FieldByName("UNIDADE_ENTRADA").SetValue(unidade);
    item.FieldByName("DESC_UNIDADE_ENTRADA")
        .SetValue(BuscaValor("korva_mat.unidade_medida", "descricao", "codigo_unidade_medida", "", unidade));
    item.FieldByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(codigo);
  } catch (const EDatabaseError&) {
  }
  try {
    const Variant compra = ValorSQL(kSqlUnidadeCompra, {{"SEQUENCIAL_NOTA_ENTRADA", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                                        {"CODIGO_MATERIAL", codigoMaterial}});
    // As with a typed product, an existing unit is not replaced.
    if (item.FieldByName("CODIGO_UNIDADE_MEDIDA").IsNull()) item.FieldByName("CODIGO_UNIDADE_MEDIDA").SetValue(compra);
  } catch (const EDatabaseError&) {
  }
  // 4.
  Q_Unidade.Close();
  // The unit list has to follow the product found above, so it is reloaded with the new key.
  Q_Unidade.ParamByName("MATERIAL").SetValue(codigoMaterial);
  Q_Unidade.Open();
  // 5. A new item takes the material's warehouse.
  if (item.State() == data::dsInsert && !codigoMaterial.IsNullOrEmpty() && codigoMaterial.AsDouble() != 0) {
    // The warehouse is taken as it stands on the material, without the company test and stock
    // search of DBEdit1Exit.
    const auto almoxarifado = ConsultaSQL("SELECT CODIGO_ALMOXARIFADO FROM korva_mat.MATERIAL WHERE CODIGO_MATERIAL = :M",
                                          {{"M", codigoMaterial}});
    if (almoxarifado->IsEmpty()) {
      MessageDlg("Este material não possui almoxarifado !", mtError, {mbOK});
      Abort();
    }
    item.FieldByName("CODIGO_ALMOXARIFADO").SetValue(almoxarifado->Fields(0).Value());
  }
}

// True as soon as one approved order line delivered with this invoice contains the material.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ExisteOrdemCompraMaterial(double material, double nota) {
  return !ValorSQL(kSqlOrdemCompraMaterial, {{"CODIGO_MATERIAL", Variant(material)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(nota)}})
              .IsNullOrEmpty();
}

// Checks the direct-application option against the material's type and then applies the material's
// default. It may end in Abort, which also ends the DBEdit1Exit that called it.
void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaAplicacaoDireta() {
  data::Query& item = detalhe_.Q_Item_Entrada;
  // 1.
  const auto material = ConsultaSQL("SELECT NVL(APLICACAO_DIRETA, 0) APLICACAO_DIRETA, TIPO_MATERIAL "
                                    "FROM korva_mat.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL",
                                    {{"CODIGO_MATERIAL", item.FieldByName("CODIGO_MATERIAL").Value()}});
  // Without a registered product there is no type to judge, and the option is left as it is.
  if (material->IsEmpty()) return;
  const std::string tipo = material->FieldByName("TIPO_MATERIAL").AsString();
  // 2. Direct application is for materials and services only.
  if (tipo == "P" && cbTipoAplicacao->Checked()) {
    MessageDlg("ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação "
               "Direta somente é permitido para Material e Serviço. Por favor verifique.",
               mtError, {mbOK});
    // The option is cleared before Abort, since nothing after it runs; otherwise the refused tick
    // would remain on the item.
    if (EmEdicao(item)) item.FieldByName("APLICACAO_DIRETA").SetAsInteger(0);
    Abort();
  }
  // 3. A material no delivered order covers takes the material's default.
  if (tipo == "M" && EmEdicao(item) &&
      !ExisteOrdemCompraMaterial(Numero(item, "CODIGO_MATERIAL"),
                                 Numero(detalhe_.Lista().Q_Nota_Entrada, "SEQUENCIAL_NOTA_ENTRADA"))) {
    // A default of 1 sets the option and locks the box. Any other default only unlocks it and
    // keeps the item's current value. When an order covers the material, neither is touched.
    if (Numero(*material, "APLICACAO_DIRETA") == 1) {
      item.FieldByName("APLICACAO_DIRETA").SetAsInteger(1);
      cbTipoAplicacao->Enabled = false;
    } else {
      cbTipoAplicacao->Enabled = true;
    }
  }
}

// Copies the grid rows of the matching purchase order lines to this item, one insert per row:
// three rows on the order give three on the item. Earlier rows are not looked for, so a second
// call for the same item adds them again.
void TF_Nota_Entrada_Detalhe_Item_Novo::Verifica_Insercao_Automatica() {
  data::Query& item = detalhe_.Q_Item_Entrada;
  const auto grade = ConsultaSQL(kSqlGradeCompra, {{"SEQUENCIAL_NOTA_ENTRADA", item.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                                   {"CODIGO_MATERIAL", item.FieldByName("CODIGO_MATERIAL").Value()}});
  for (grade->First(); !grade->Eof(); grade->Next()) {
    // The item's key is put on each row, so the item must already have its key when this runs.
    ParametrosSQL parametros{{"SEQUENCIAL_ITEM_ENTRADA", item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value()}};
    for (const char* coluna : {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9", "T10", "DESTINO", "TIPO"})
      parametros.emplace_back(coluna, grade->FieldByName(coluna).Value());
    ExecutaSQL(kSqlInsereGradeEntrada, parametros);
  }
}

// Lays the panels out from left to right. With the widths of construirProduto and the
// outgoing-invoice panel shown, they start at 0, 330, 450 and 580; with it hidden, the last two
// start at 330 and 460.
void TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPaineisProduto() {
  pnlCodigoProduto->Left = 0;
  pnlNotaSaida->Visible = detalhe_.vRealizaApontamentoRetornoNotaRemessa == 1;
  int esquerda = pnlCodigoProduto->Left + pnlCodigoProduto->Width;
  // A hidden panel adds no width, so the panels after it close the gap.
  if (pnlNotaSaida->Visible) {
    pnlNotaSaida->Left = esquerda;
    esquerda += pnlNotaSaida->Width;
  }
  pnlFabricante->Left = esquerda;
  pnlAplicacaoDireta->Left = pnlFabricante->Left + pnlFabricante->Width;
}

}  // namespace korva::purchasing
