// The manual-invoice item's product entry: the code check, and for a new product everything that
// follows from it (description and unit, the ICMS group line of the product's material for the
// note's category and the customer's region, its fiscal benefits, NCM, stock location, IPI, CFOP,
// price-list price), the PIS/COFINS defaults of METODO_B and the figures of the referenced
// electronic note of a complementary note.
#include <initializer_list>
#include <string>

#include "frame/fiscal_helpers.h"
#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe_item.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::invoicing {

namespace {

using sales::AbreConsulta;
using sales::Recusa;
using sales::TextoNumero;

// The ICMS group line of the product of box quantity 1 that shares the typed product's material,
// for the destination region and the category, with the line's rules by customer kind (SN: the
// entity in Simples Nacional, CF: a final consumer), its 'CP' benefit of the note's company and
// its 'ID' benefit.
constexpr const char* kSqlGrupoIcms = R"(/*PRG# 4489*/
SELECT CASE WHEN :SN = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.CST_SIMPLES_NACIONAL
            WHEN :CF = 1 THEN NVL(I.CST_CONSUMIDOR_FINAL, I.CODIGO_SITUACAO_TRIBUTARIA)
            ELSE I.CODIGO_SITUACAO_TRIBUTARIA END CODIGO_SITUACAO_TRIBUTARIA,
       NVL(CASE WHEN :SN = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.ALIQUOTA_SIMPLES_NACIONAL
                WHEN :CF = 1 THEN NVL(I.ALIQUOTA_CONSUMIDOR_FINAL, I.ALIQUOTA)
                ELSE I.ALIQUOTA END, 0) ALIQUOTA,
       NVL(CASE WHEN :SN = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.REDUCAO_SIMPLES_NACIONAL
                WHEN :CF = 1 THEN NVL(I.REDUCAO_CONSUMIDOR_FINAL, I.REDUCAO)
                ELSE I.REDUCAO END, 0) REDUCAO,
       NVL(CASE WHEN :SN = 1 AND NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) = 1 THEN I.ICMS_DIFERIDO_SIMPLES_NACIONAL
                WHEN :CF = 1 THEN NVL(I.ICMS_DIFERIDO_CONSUMIDOR_FINAL, I.ICMS_DIFERIDO)
                ELSE I.ICMS_DIFERIDO END, 0) ICMS_DIFERIDO,
       CF.CODIGO_SITUACAO_IPI,
       I.IVA_INCISO,
       NVL(I.ALIQUOTA_INTERNA_DEST_DIFAL, 0) ALIQUOTA_INTERNA_DEST_DIFAL,
       NVL(I.ALIQ_INT_REDUCAO_DEST_DIFAL, 0) ALIQ_INT_REDUCAO_DEST_DIFAL,
       NVL(I.REDUCAO_SUBSTITUICAO, 0) REDUCAO_SUBSTITUICAO,
       NVL(I.ICMS_INTERNO, 0) ICMS_INTERNO,
       CASE WHEN I.TIPO_FUNDO_POBREZA_DIFAL = 'G' THEN I.ALIQUOTA_FUNDO_POBREZA_DIFAL
            ELSE (SELECT FP.PERCENTUAL_FUNDO_POBREZA FROM korva_ven.ALIQUOTA_FUNDO_POBREZA FP
                   WHERE FP.UF = :ESTADO_CLIENTE AND FP.ID_CLASSIFICACAO_FISCAL = PB.ID_CLASSIFICACAO_FISCAL)
       END ALIQUOTA_FUNDO_POBREZA_DIFAL,
       BID.ALIQUOTA_DESONERACAO ALIQUOTA_DESONERACAO_BENEFICIO,
       NVL(BID.POSSUI_RESOLUCAO_SEFAZ_33, 0) POSSUI_RESOLUCAO_SEFAZ_33,
       BID.ALIQUOTA_BENEFICIO_FISCAL,
       NVL(BID.REDUCAO_BENEFICIO_FISCAL, 0) REDUCAO_BENEFICIO_FISCAL,
       CASE WHEN NVL(BID.POSSUI_RESOLUCAO_SEFAZ_33, 0) <> 0 THEN BID.CODIGO_AJUSTE END CODIGO_AJUSTE_ICMS_DESONERADO,
       BCP.ALIQUOTA_CREDITO_PRESUMIDO, BCP.ALIQUOTA_RETENCAO,
       NVL(BCP.GERAR_TITULO_PAGAR_RETENCAO, 0) GERAR_TITULO_PAGAR_RETENCAO, BCP.BENEFICIO_FISCAL, BCP.UF,
       BCP.CODIGO_AJUSTE, BCP.ID_HISTORICO_ICMS, BCP.OBSERVACAO, BCP.CODIGO_AJUSTE_APURACAO, BCP.ALIQUOTA_CUSTO_ICMS,
       NVL(I.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,
       NVL(I.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS, NVL(I.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS,
       NVL(I.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(I.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS,
       NVL(I.ALIQUOTA, 0) ALIQUOTA_MONOFASICA, NVL(I.ICMS_DIFERIDO, 0) ALIQUOTA_ICMS_DIFERIDO_RET,
       NVL(I.MOTREDADREM, 9) MOTREDADREM, NVL(I.ADREMICMSRETEN, 0) ADREMICMSRETEN,
       NVL(I.ADREMICMSRET, 0) ADREMICMSRET, NVL(I.ALIQUOTA_DESTINO, 0) ALIQUOTA_DESTINO,
       NVL(I.AGREGAR_IPI_ICMS, 0) AGREGAR_IPI_ICMS,
       NVL(PB.INDICE_MISTURA, 0) INDICE_MISTURA, PB.CODIGO_PRODUTO_ANP
  FROM korva_ven.PRODUTO PR
 INNER JOIN korva_ven.PRODUTO PB ON PB.CODIGO_MATERIAL = PR.CODIGO_MATERIAL AND PB.QUANTIDADE_CAIXA = 1
 INNER JOIN korva_ven.ITEM_GRUPO_ICMS I ON I.ID_GRUPO_ICMS = PB.SEQUENCIAL_GRUPO_ICMS
  LEFT JOIN korva_fis.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PB.ID_CLASSIFICACAO_FISCAL
  LEFT JOIN korva_ven.GRUPO_ICMS_BENEFICIO_FISCAL BCP
         ON BCP.SEQUENCIAL_ITEM_GRUPO_ICMS = I.SEQUENCIAL_ITEM_GRUPO_ICMS AND BCP.BENEFICIO_FISCAL = 'CP'
        AND BCP.CODIGO_EMPRESA = :CODIGO_EMPRESA
  LEFT JOIN korva_ven.GRUPO_ICMS_BENEFICIO_FISCAL BID
         ON BID.SEQUENCIAL_ITEM_GRUPO_ICMS = I.SEQUENCIAL_ITEM_GRUPO_ICMS AND BID.BENEFICIO_FISCAL = 'ID'
 WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND I.DESTINO = :DESTINO
   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

// A null figure counts as 0, so grava receives a number and the arithmetic on rates needs no null
// checks.
double Numero(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsFloat(); }
// The same for flags: a null flag reads as 0, which the comparisons with 1 treat as off.
int Inteiro(const data::Field& campo) { return campo.IsNull() ? 0 : campo.AsInteger(); }

}  // namespace

// Checks that the typed code exists and stores the product's SEQUENCIAL_PRODUTO, which
// EntradaProduto reads afterwards. It returns false without a message when both codes are blank,
// and with a message and the focus back on the edit when the code is unknown.
bool TF_Nota_Avulsa_Detalhe_Item::ValidaProdutoServico() {
  if (Trim(texto("CODIGO_PRODUTO")).empty() && Trim(texto("CODIGO_MATERIAL")).empty()) return false;
  // One query serves both kinds: a code that is null matches nothing in its half of the union, so
  // the row comes from the other half. A service contributes the constant 1, which merely proves
  // that it exists.
  const auto codigo = AbreConsulta(
      "SELECT /*PRG# 4489*/ SEQUENCIAL_PRODUTO FROM korva_ven.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO "
      "UNION ALL "
      "SELECT 1 FROM korva_mat.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND TIPO_MATERIAL = 'S'",
      {{"CODIGO_PRODUTO", CodigoProduto()},
       {"CODIGO_MATERIAL", item().FieldByName("CODIGO_MATERIAL").Value()}});
  const bool produto = texto("TIPO") != "S";
  if (codigo->IsEmpty()) {
    MessageDlg(produto ? "Código de produto inexistente. Por favor informe um produto válido!"
                       : "Código de serviço inexistente. Por favor informe um serviço válido!",
               mtError, {mbOK});
    if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
    return false;
  }
  // For a service the value found is that constant 1 and no product key, so the column is set to
  // null.
  escreve("SEQUENCIAL_PRODUTO", produto ? codigo->Fields(0).Value() : Variant::Null());
  return true;
}

// Remembers the product code on entry. DBEdit9Exit compares against it, so passing through the
// edit without a change does not reload the defaults over figures the user has adjusted.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Enter(TObject* /*Sender*/) { old_produto = texto("CODIGO_PRODUTO"); }

// Order matters here: validate, load the product or service, then apply the PIS/COFINS defaults
// and the referenced note, and settle the single-phase panel last. Abort raises a silent
// exception, so after a failed check none of the later steps run.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Exit(TObject* /*Sender*/) {
  if (!ValidaProdutoServico()) Abort();
  const bool servico = AdrockDBRadioGroup1->ItemIndex() == 1;
  // Tells a line being inserted from one being edited. EntradaProduto fills the tax defaults on
  // insertion only, so an edited item keeps its stored tax figures while its description, unit and
  // stock data are refreshed.
  const bool novo = item().State() == data::DataSetState::dsInsert;
  if (servico) {
    // The left join keeps the row of a service that has no unit, so its name is already written
    // when the refusal below appears.
    const auto material = AbreConsulta(
        "SELECT /*PRG# 4489*/ M.NOME, U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO FROM korva_mat.MATERIAL M "
        "LEFT JOIN korva_mat.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA "
        "WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL",
        {{"CODIGO_MATERIAL", item().FieldByName("CODIGO_MATERIAL").Value()}});
    escreve("DESCRICAO", material->FieldByName("NOME").Value());
    if (material->IsEmpty() || material->FieldByName("CODIGO_UNIDADE_MEDIDA").IsNull())
      Recusa("ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de "
             "serviços!",
             mtWarning);
    escreve("CODIGO_UNIDADE_MEDIDA", material->FieldByName("CODIGO_UNIDADE_MEDIDA").Value());
    escreve("UNIDADE_MEDIDA", material->FieldByName("DESCRICAO").Value());
    // The inner join on the stock location decides the result: a service whose location is not
    // found gives no row, and both NCM and classification become null even if the material has a
    // classification. A missing classification alone still gives a row, because that join is a
    // left one.
    const auto classificacao = AbreConsulta(
        "SELECT /*PRG# 4489*/ CF.CODIGO_NCM, M.ID_CLASSIFICACAO_FISCAL FROM korva_mat.MATERIAL M "
        "LEFT JOIN korva_fis.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL "
        "INNER JOIN korva_mat.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO "
        "WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL",
        {{"CODIGO_MATERIAL", item().FieldByName("CODIGO_MATERIAL").Value()}});
    escreve("CODIGO_NCM", classificacao->IsEmpty() ? Variant::Null() : classificacao->FieldByName("CODIGO_NCM").Value());
    escreve("ID_CLASSIFICACAO_FISCAL",
            classificacao->IsEmpty() ? Variant::Null() : classificacao->FieldByName("ID_CLASSIFICACAO_FISCAL").Value());
  } else if (texto("CODIGO_PRODUTO") != old_produto) {
    // Runs for a changed product code only. An unchanged code would otherwise overwrite CFOP,
    // price and tax figures already in a new item.
    EntradaProduto(novo);
  }
  // Evaluated on each exit with a product code, changed or not. It comes after EntradaProduto and
  // so replaces the value that method took from AGREGAR_IPI_ICMS.
  if (!servico && !texto("CODIGO_PRODUTO").empty())
    V_SomaIpiBaseCalculoIcms = SomaIPIBaseICMS(texto("CODIGO_PRODUTO"), nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat(),
                                               nota().FieldByName("CODIGO_CLIENTE").AsFloat());

  // The PIS/COFINS defaults need the fiscal classification and CFOP written above. They also come
  // before the copy from the referenced note, so an Abort inside them prevents the copy; for a
  // complementary note they return at once and the copied figures stand.
  if (DBEdit9->Text() != old_produto) {
    parametros_pis_cofins_metodo_b();
    CopiaImpostosNotaReferenciada(texto("CODIGO_PRODUTO"));
  }
  // The panel is settled last, so for a product the answer of ProdutoMonofasico replaces the
  // visibility EntradaProduto chose. The amounts are calculated only while the panel is visible.
  if (servico) {
    ExibeTributacaoMonofasica(false);
  } else {
    ExibeTributacaoMonofasica(ProdutoMonofasico());
    if (Pn_TributacaoMonofasica->Visible) CalculaICMSMonofasico();
  }
}

// Fills the item from the product in numbered steps, each relying on columns written by earlier
// ones. A refusal stops the sequence part-way, and nothing here undoes the columns already
// written. Only the blocks under `novo` set the tax defaults of an inserted line.
void TF_Nota_Avulsa_Detalhe_Item::EntradaProduto(bool novo) {
  const Variant codigoProduto = CodigoProduto();
  // 1. The product with its unit and ICMS group: a product without either cannot be sold here.
  const auto produto = AbreConsulta(
      "SELECT /*PRG# 4489*/ P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.INDICE_MISTURA, P.CODIGO_PRODUTO_ANP, "
      "U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE, G.CODIGO_GRUPO_ICMS FROM korva_ven.PRODUTO P "
      "LEFT JOIN korva_mat.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA "
      "LEFT JOIN korva_ven.GRUPO_ICMS G ON G.ID_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS "
      "WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO",
      {{"CODIGO_PRODUTO", codigoProduto}});
  escreve("DESCRICAO", produto->FieldByName("DESCRICAO").Value());
  // Reads SEQUENCIAL_PRODUTO from the item, so ValidaProdutoServico must have stored it for the
  // current code first. Step 11 uses the flag to show or hide the single-phase panel.
  V_TributacaoMonofasica = ProdutoTributacaoMonofasica("P", valor("SEQUENCIAL_PRODUTO"));
  grava("PERCENTUAL_INDICE_MISTURA", Numero(produto->FieldByName("INDICE_MISTURA")));
  escreve("CODIGO_PRODUTO_ANP", produto->FieldByName("CODIGO_PRODUTO_ANP").Value());
  // Unit and group come through left joins, so a missing one shows as a null column in an existing
  // row. All three cases end in the same refusal.
  if (produto->IsEmpty() || produto->FieldByName("CODIGO_UNIDADE_MEDIDA").IsNull() ||
      produto->FieldByName("CODIGO_GRUPO_ICMS").IsNull())
    Recusa("ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de "
           "produtos!",
           mtWarning);
  escreve("CODIGO_UNIDADE_MEDIDA", produto->FieldByName("CODIGO_UNIDADE_MEDIDA").Value());
  escreve("UNIDADE_MEDIDA", produto->FieldByName("UNIDADE").Value());

  // 2-5. The ICMS group line for the customer's region and kind.
  const std::string regiao = RegiaoUFCliente(nota().FieldByName("CODIGO_CLIENTE").AsFloat());
  // The two flags choose between the alternative figures of the ICMS group line. NVL covers a
  // customer without an entity row, who then counts as outside Simples Nacional.
  const auto cliente = AbreConsulta(
      "SELECT /*PRG# 4489*/ NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL, NVL(E.SIMPLES_NACIONAL, 0) SIMPLES_NACIONAL "
      "FROM korva_fin.CLIENTE C LEFT JOIN korva_ven.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE "
      "WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE",
      {{"CODIGO_CLIENTE", nota().FieldByName("CODIGO_CLIENTE").Value()}});
  // A customer that is not found counts as neither kind, which leads to the plain figures of the
  // group line.
  const int consumidorFinal = cliente->IsEmpty() ? 0 : cliente->FieldByName("CONSUMIDOR_FINAL").AsInteger();
  const int simplesNacional = cliente->IsEmpty() ? 0 : cliente->FieldByName("SIMPLES_NACIONAL").AsInteger();
  const Variant categoria = nota().FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value();
  // Simples Nacional wins over final consumer, but only where the group line has that exception.
  // With SN = 1, CF = 1 and the exception set, the rate is ALIQUOTA_SIMPLES_NACIONAL; without the
  // exception it is ALIQUOTA_CONSUMIDOR_FINAL, or ALIQUOTA when that is null. The region selects
  // the line, while the note's state is used just for the poverty-fund rate.
  const auto linha = AbreConsulta(kSqlGrupoIcms, {{"CODIGO_PRODUTO", codigoProduto},
                                                  {"SEQUENCIAL_CATEGORIA_PEDIDO", categoria},
                                                  {"DESTINO", Variant(regiao)},
                                                  {"ESTADO_CLIENTE", nota().FieldByName("ESTADO_CLIENTE").Value()},
                                                  {"CODIGO_EMPRESA", nota().FieldByName("CODIGO_EMPRESA").Value()},
                                                  {"SN", Variant(simplesNacional)},
                                                  {"CF", Variant(consumidorFinal)}});
  // No row means that the material has no product of box quantity 1, or that the group of that
  // product has no line for this region and category. The code below reads the fields without
  // another check, so it relies on Recusa not returning.
  if (linha->IsEmpty())
    Recusa("Verifique o Grupo de ICMS: " + produto->FieldByName("CODIGO_GRUPO_ICMS").AsString() +
               ". Não localizado Item para o Destino: " + regiao + " e Categoria: " + TextoNumero(categoria),
           mtWarning);
  const auto campo = [&](const char* nome) -> const data::Field& { return linha->FieldByName(nome); };

  // An edited item skips steps 6 to 10 altogether, so neither its tax columns nor the form members
  // assigned in those steps change here.
  if (novo) {
    // 6. The line's figures.
    const std::string cst = campo("CODIGO_SITUACAO_TRIBUTARIA").AsString();
    escreve("CODIGO_SITUACAO_TRIBUTARIA", campo("CODIGO_SITUACAO_TRIBUTARIA").Value());
    // Some of these values are provisional. Step 9 writes REDUCAO_BASE_ICMS and ICMS_DIFERIDO
    // again, and step 10 writes ICMS again for the single-phase situations;
    // VerificaSituacaoDaLinha runs between them and finds the first values.
    grava("ICMS", Numero(campo("ALIQUOTA")));
    grava("REDUCAO_BASE_ICMS", Numero(campo("REDUCAO")));
    escreve("SITUACAO_TRIBUTARIA_IPI", campo("CODIGO_SITUACAO_IPI").Value());
    escreve("DESCRICAO_SITUACAO_TRIBUTARIA",
            BuscaValor("KORVA_FIS.Situacao_Tributaria", "Descricao", "Codigo_Situacao_Tributaria", "", Variant(cst)));
    escreve("DESCRICAO_SITUACAO_IPI", BuscaValor("korva_fis.situacao_tributaria_ipi", "Descricao", "codigo_situacao_ipi",
                                                 "operacao = 'S'", campo("CODIGO_SITUACAO_IPI").Value()));
    escreve("IVA_INCISO", campo("IVA_INCISO").Value());
    grava("ALIQUOTA_DESONERACAO", Numero(campo("ALIQUOTA_DESONERACAO_BENEFICIO")));
    grava("ICMS_DIFERIDO", Numero(campo("ICMS_DIFERIDO")));
    grava("ALIQ_ICMS_INTERNA_UF_DESTINO", Numero(campo("ALIQUOTA_INTERNA_DEST_DIFAL")));
    grava("ALIQ_INT_REDUCAO_DEST_DIFAL", Numero(campo("ALIQ_INT_REDUCAO_DEST_DIFAL")));
    // Written with escreve, not through Numero, so a state without a poverty-fund rate leaves the
    // column null instead of 0. The presumed-credit columns below work the same way when the group
    // has no 'CP' row.
    escreve("PERCENTUAL_COMBATE_POBREZA", campo("ALIQUOTA_FUNDO_POBREZA_DIFAL").Value());
    grava("REDUCAO_BASE_ICMS_ST", Numero(campo("REDUCAO_SUBSTITUICAO")));
    grava("ALIQUOTA_ICMS_ST", Numero(campo("ICMS_INTERNO")));
    escreve("ALIQUOTA_CREDITO_PRESUMIDO", campo("ALIQUOTA_CREDITO_PRESUMIDO").Value());
    escreve("ALIQUOTA_CREDITO_PRESUMIDO_MT", campo("ALIQUOTA_CUSTO_ICMS").Value());
    // The retention rate is taken only if the benefit generates a payable title; otherwise the
    // column keeps what it had.
    if (Inteiro(campo("GERAR_TITULO_PAGAR_RETENCAO")) == 1) escreve("ALIQUOTA_RETENCAO", campo("ALIQUOTA_RETENCAO").Value());
    escreve("COD_AJUSTE_CREDITO_PRESUMIDO", campo("CODIGO_AJUSTE").Value());
    escreve("ID_HISTORICO_CRED_PRESUMIDO", campo("ID_HISTORICO_ICMS").Value());
    escreve("COD_AJUSTE_PRESUMIDO_APURACAO", campo("CODIGO_AJUSTE_APURACAO").Value());
    grava("POSSUI_RESOLUCAO_ICMS_SEFAZ", Inteiro(campo("POSSUI_RESOLUCAO_SEFAZ_33")));

    // 7. A presumed credit needs its book-keeping codes.
    if (campo("BENEFICIO_FISCAL").AsString() == "CP") {
      // Pairs each required column with the end of its message. The block applies to a 'CP' row
      // alone; when the left join found none, BENEFICIO_FISCAL is null and the check is skipped.
      const struct {
        const char* coluna;
        const char* falta;
      } exigidos[] = {
          {"CODIGO_AJUSTE", ", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD"},
          {"CODIGO_AJUSTE_APURACAO", ", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD "},
          {"ID_HISTORICO_ICMS", ", porém não foi informado o Histórico da Apuração e EFD"},
          {"OBSERVACAO", ", porém não foi informado a Observação da Apuração e EFD"},
      };
      // The array order decides which gap is reported, as the first blank column ends the entry.
      // Trim makes a value of spaces count as blank.
      for (const auto& exigido : exigidos)
        if (Trim(campo(exigido.coluna).AsString()).empty())
          Recusa("ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de " +
                     campo("UF").AsString() + exigido.falta + "Por favor, corrija a parametrização ou contacte o Suporte!",
                 mtWarning);
    }

    // 8. The line's rules the form keeps, then the situation rules.
    if (valor("ALIQ_ICMS_INTERNA_UF_DESTINO") > 0) grava("PERCENTUAL_ICMS_INTER_PART", 100);
    // These members keep the group's rules outside the item's columns, and they are set before
    // VerificaSituacaoDaLinha is called. The deferral kept here is the one chosen by customer
    // kind, whereas step 9 stores the plain deferral of the line.
    vicmsDiferidoGrupoICMS = Numero(campo("ICMS_DIFERIDO"));
    V_aliquota_ICMS = Numero(campo("ALIQUOTA"));
    v_grupo_icms_possui_excecao_base_pis_cofins = Inteiro(campo("POSSUI_EXCECAO_BASE_PIS_COFINS"));
    v_grupo_icms_deduz_icms_base_pis = Inteiro(campo("DEDUZ_ICMS_BASE_PIS"));
    v_grupo_icms_deduz_icms_base_cofins = Inteiro(campo("DEDUZ_ICMS_BASE_COFINS"));
    v_grupo_icms_deduz_fecp_base_pis = Inteiro(campo("DEDUZ_FECP_BASE_PIS"));
    v_grupo_icms_deduz_fecp_base_cofins = Inteiro(campo("DEDUZ_FECP_BASE_COFINS"));
    // Must come after the situation code, rates and members above, so that it works with the new
    // product's data and not with that of the previous one.
    VerificaSituacaoDaLinha();

    // 9. The 'ID' benefit and the line's ad-rem rates; the reduction is the benefit's rate.
    V_PossuiResolucaoSefaz_33 = Inteiro(campo("POSSUI_RESOLUCAO_SEFAZ_33"));
    // Without an 'ID' benefit row the left join yields nulls, so both figures become 0 and no
    // benefit of an earlier product lingers in the form.
    V_AliquotaBeneficioFiscal = Numero(campo("ALIQUOTA_BENEFICIO_FISCAL"));
    V_ReducaoBeneficioFiscal = Numero(campo("REDUCAO_BENEFICIO_FISCAL"));
    // The query returns this adjustment code only when the benefit has the resolution flag set; in
    // other cases the member ends up without a code.
    V_CodigoAjusteIcmsDesonerado = campo("CODIGO_AJUSTE_ICMS_DESONERADO").AsString();
    grava("ADREMICMSRETEN", Numero(campo("ADREMICMSRETEN")));
    // The rates come from the group line, but bases and amounts restart at 0 so that nothing
    // calculated for a previously typed product remains.
    grava("QBCMONORETEN", 0);
    grava("VICMSMONORETEN", 0);
    grava("ADREMICMSRET", Numero(campo("ADREMICMSRET")));
    grava("QBCMONORET", 0);
    grava("VICMSMONORET", 0);
    // Replaces the reduction written in step 6. When the line has no 'ID' benefit the source is
    // null and the column becomes 0.
    grava("REDUCAO_BASE_ICMS", Numero(campo("ALIQUOTA_DESONERACAO_BENEFICIO")));
    grava("MOTREDADREM", Inteiro(campo("MOTREDADREM")));
    // ALIQUOTA_ICMS_DIFERIDO_RET is the plain ICMS_DIFERIDO of the line, so this drops the
    // alternative by customer kind that step 6 had stored.
    grava("ICMS_DIFERIDO", Numero(campo("ALIQUOTA_ICMS_DIFERIDO_RET")));

    // 10. Single-phase CSTs take the line's ad-rem rate.
    const double aliquota = Numero(campo("ALIQUOTA_MONOFASICA"));
    // ALIQUOTA_MONOFASICA is likewise the plain ALIQUOTA of the line, so for these four situations
    // the Simples Nacional and final-consumer rates do not apply.
    if (cst == "002" || cst == "015" || cst == "053" || cst == "061") grava("ICMS", aliquota);
    if (cst == "015") {
      // The item's ADREMICMSRETEN is read here as a percentage before the next line replaces it
      // with the rate. With a rate of 2 and 25 in the column, ICMS becomes 2 - 25 / 100 * 2 = 1.5
      // and ADREMICMSRETEN then becomes 2; in the reverse order ICMS would be 1.96.
      grava("ICMS", aliquota - valor("ADREMICMSRETEN") / 100 * aliquota);
      grava("ADREMICMSRETEN", aliquota);
      // Blend index and ANP code now come from the product of box quantity 1, replacing those of
      // the typed product stored in step 1.
      grava("PERCENTUAL_INDICE_MISTURA", Numero(campo("INDICE_MISTURA")));
      escreve("CODIGO_PRODUTO_ANP", campo("CODIGO_PRODUTO_ANP").Value());
      grava("PERCENTUAL_DESTINO", Numero(campo("ALIQUOTA_DESTINO")));
    }
    // Has to follow the assignment for the four situations above, which also covers "061"; the
    // line therefore ends with ICMS 0.
    if (cst == "061") grava("ICMS", 0);
    V_SomaIpiBaseCalculoIcms = Inteiro(campo("AGREGAR_IPI_ICMS"));
  }

  // 11.
  CalculaDesoneracaoBeneficio();
  // The flag was read in step 1, and exactly 1 shows the panel. This covers new and edited items
  // alike.
  ExibeTributacaoMonofasica(V_TributacaoMonofasica == 1);

  // 12. NCM, classification, material and stock location.
  const auto local = AbreConsulta(
      "SELECT /*PRG# 4489*/ CF.CODIGO_NCM, P.ID_CLASSIFICACAO_FISCAL, P.CODIGO_MATERIAL, M.CODIGO_ALMOXARIFADO, "
      "A.NOME FROM korva_ven.PRODUTO P "
      "LEFT JOIN korva_fis.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL "
      "INNER JOIN korva_mat.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL "
      "INNER JOIN korva_mat.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO "
      "WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO",
      {{"CODIGO_PRODUTO", codigoProduto}});
  // Material and stock location are inner joins, so a product lacking either gives no row and
  // loses NCM and classification here, even if it has them itself. parametros_pis_cofins_metodo_b
  // then finds no classification and stops, which is why its message also mentions the stock
  // location. The material and location columns are left as they were.
  if (local->IsEmpty()) {
    escreve("CODIGO_NCM", Variant::Null());
    escreve("ID_CLASSIFICACAO_FISCAL", Variant::Null());
  } else {
    escreve("CODIGO_NCM", local->FieldByName("CODIGO_NCM").Value());
    escreve("ID_CLASSIFICACAO_FISCAL", local->FieldByName("ID_CLASSIFICACAO_FISCAL").Value());
    escreve("CODIGO_MATERIAL", local->FieldByName("CODIGO_MATERIAL").Value());
    escreve("CODIGO_ALMOXARIFADO", local->FieldByName("CODIGO_ALMOXARIFADO").Value());
    escreve("DESCRICAO_ALMOXARIFADO", local->FieldByName("NOME").Value());
  }

  // 13. Kind, IPI and CFOP, unless the installation invoices by METODO_C.
  if (ValorConfig("calculo_faturamento").AsString() != "METODO_C") {
    const double notaSaida = nota().FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
    // Looks up the CFOP from the typed product's own ICMS group. The query reads the note from its
    // table by this key, so a note not yet stored there finds nothing and gives 0.
    const double cfop = NaturezaOperacaoGrupoIcms(true, notaSaida);
    const auto classificacao = AbreConsulta(
        "SELECT /*PRG# 4489*/ P.NATUREZA, P.TRIBUTA_IPI, CF.ALIQUOTA_IPI FROM korva_ven.PRODUTO P "
        "LEFT JOIN korva_fis.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL "
        "WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO",
        {{"CODIGO_PRODUTO", codigoProduto}});
    if (!classificacao->IsEmpty()) {
      // Anything other than 'S' becomes a product. IPI is written only for a product taxed by it,
      // so otherwise the column keeps its value, including on an edited item.
      escreve("TIPO", Variant(classificacao->FieldByName("NATUREZA").AsString() == "S" ? "S" : "P"));
      if (Inteiro(classificacao->FieldByName("TRIBUTA_IPI")) == 1)
        grava("IPI", Numero(classificacao->FieldByName("ALIQUOTA_IPI")));
    }
    if (novo) {
      // The product's CFOP comes first, then one already in the item, then the search over all
      // groups. If the product gives 5102, that is written; if it gives 0 and the item holds 5101,
      // 5101 stays; if both are 0, the wider search is stored, which may itself be 0.
      if (cfop != 0)
        grava("CODIGO_NATUREZA_OPERACAO", cfop);
      else if (valor("CODIGO_NATUREZA_OPERACAO") == 0)
        grava("CODIGO_NATUREZA_OPERACAO", NaturezaOperacaoGrupoIcms(false, notaSaida));
    }
    // Called after the CFOP has been settled, for new and edited items, but not when the
    // installation uses METODO_C.
    HabilitaAbaDIFAL();
  }

  // 14. The price-list price.
  const auto pauta = AbreConsulta(
      "SELECT /*PRG# 4489*/ IP.PRECO FROM korva_ven.ITEM_PRECO IP, korva_ven.PRODUTO P "
      "WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO "
      "AND IP.SEQUENCIAL_TABELA_PRECO = (SELECT TABELA_PAUTA FROM korva.CONFIG_KORVA) AND IP.PRECO > 0",
      {{"CODIGO_PRODUTO", codigoProduto}});
  // The query skips prices of 0 or less, so no row means no usable price in the configured list.
  // The column then becomes 0 instead of keeping the previous product's price.
  grava("VALOR_UNITARIO_PAUTA", pauta->IsEmpty() ? 0 : Numero(pauta->FieldByName("PRECO")));
}

// Finds the CFOP of an ICMS group line matching the note's category and the region of the note's
// state. With `por_produto` the search is limited to the typed product's group; without it lines
// of all groups qualify and MAX picks the highest code. The result 0 means none was found.
double TF_Nota_Avulsa_Detalhe_Item::NaturezaOperacaoGrupoIcms(bool por_produto, double sequencial_nota_saida) {
  std::string sql =
      "SELECT /*PRG# 4489*/ NVL(MAX(ig.codigo_natureza_operacao),0) codigo_natureza_operacao "
      "FROM korva_mat.estado e, korva_ven.item_grupo_icms ig, korva_mat.nota_saida n";
  // The product table is joined only together with its condition further down. Adding one without
  // the other would either multiply the rows or refer to an unknown alias.
  if (por_produto) sql += ", korva_ven.produto p";
  sql +=
      " WHERE e.uf = n.uf AND e.codigo_regiao_uf = ig.destino "
      "AND n.sequencial_categoria_pedido = ig.sequencial_categoria_pedido "
      "AND n.sequencial_nota_saida = :sequencial_nota_saida";
  // The parameter list grows under the same flag as the SQL, so each bound name has its
  // placeholder in the text.
  sales::ParametrosSql lista = {{"SEQUENCIAL_NOTA_SAIDA", Variant(sequencial_nota_saida)}};
  if (por_produto) {
    // Product codes are text: the typed code is compared as typed.
    sql += " AND p.codigo_produto = :codigo_produto AND p.sequencial_grupo_icms = ig.id_grupo_icms";
    // Takes the text on screen, not the item's column, so the method depends on DBEdit9 being
    // bound to the product code. Trim keeps stray spaces from defeating the text comparison.
    lista.emplace_back("CODIGO_PRODUTO", Variant(Trim(DBEdit9->Text())));
  }
  const auto cfop = AbreConsulta(sql, lista);
  // An aggregate without GROUP BY returns one row even when nothing matches, and NVL turns its
  // null into 0.
  return cfop->IsEmpty() ? 0 : cfop->Fields(0).AsFloat();
}

// Takes the tax figures of the referenced note's line for the same product. It runs after the
// group and PIS/COFINS defaults and overrides them on a new item.
void TF_Nota_Avulsa_Detalhe_Item::CopiaImpostosNotaReferenciada(const std::string& codigo_produto) {
  data::Query& referenciada = Q_ImpostosNotaComplemento;
  // Opened on first use and left open, so later product changes search the same rows. An empty
  // result means there is nothing to copy, and neither the item nor the code edits are touched.
  if (!referenciada.Active()) referenciada.Open();
  if (referenciada.IsEmpty()) return;
  // A product that is not in the referenced note falls back to its first line, so the copy still
  // has a source. The reads below all use the row positioned here.
  if (!referenciada.Locate("CODIGO_PRODUTO", Variant(codigo_produto))) referenciada.First();
  const auto campo = [&](const char* nome) { return referenciada.FieldByName(nome).Value(); };
  // An edited item keeps its figures, though the exits at the end still run for it. The copies go
  // through escreve, so a null in the referenced line also clears the default written earlier.
  if (item().State() == data::DataSetState::dsInsert) {
    escreve("CODIGO_NATUREZA_OPERACAO", campo("CFOP"));
    // The CFOP's exit runs before the other columns are copied, so whatever it writes to them is
    // replaced by the referenced note's figures.
    Sai(DBEdit46);
    escreve("CODIGO_SITUACAO_TRIBUTARIA", campo("CST_ICMS"));
    escreve("ICMS", campo("ALIQUOTA_ICMS"));
    escreve("REDUCAO_BASE_ICMS", campo("ALIQUOTA_REDUCAO"));
    escreve("MODALIDADE_ICMS", campo("MODALIDADE_ICMS"));
    escreve("ICMS_DIFERIDO", campo("ICMS_DIFERIDO"));
    escreve("MODALIDADE_ICMS_ST", campo("MODALIDADE_ICMS_ST"));
    escreve("ALIQUOTA_ICMS_ST", campo("ALIQUOTA_ICMS_ST"));
    escreve("REDUCAO_BASE_ICMS_ST", campo("ALIQUOTA_REDUCAO_ST"));
    escreve("SITUACAO_TRIBUTARIA_IPI", campo("CST_IPI"));
    escreve("IPI", campo("ALIQUOTA_IPI"));
    escreve("SITUACAO_TRIBUTARIA_PIS", campo("CST_PIS"));
    escreve("SITUACAO_TRIBUTARIA_COFINS", campo("CST_COFINS"));
    escreve("ALIQUOTA_PERCENTUAL_PIS", campo("ALIQUOTA_PIS"));
    escreve("ALIQUOTA_PERCENTUAL_COFINS", campo("ALIQUOTA_COFINS"));
    escreve("IVA_INCISO", campo("IVA_INCISO"));
    escreve("ALIQ_ICMS_INTERNA_UF_DESTINO", campo("ALIQ_ICMS_INTERNA_UF_DESTINO"));
    escreve("PERCENTUAL_ICMS_INTER_PART", campo("PERCENTUAL_ICMS_INTER_PART"));
    escreve("ALIQ_INT_REDUCAO_DEST_DIFAL", campo("ALIQ_INT_REDUCAO_DEST_DIFAL"));
    escreve("ALIQUOTA_ICMS_INTER", campo("ALIQUOTA_ICMS_INTER"));
    escreve("PERCENTUAL_COMBATE_POBREZA", campo("PERCENTUAL_COMBATE_POBREZA"));
  }
  // The code edits of the tax page shown describe the copied codes and apply their rules.
  if (tsImpostos->TabVisible) {
    // The exits come after all columns are in place. One page is handled, the main tax page taking
    // precedence; with neither visible no exit runs. The explicit list type converts the edits to
    // the common base pointer.
    for (TControl* edit : std::initializer_list<TControl*>{DBEdit15, DBEdit25, DBEdit18, DBEdit43}) Sai(edit);
  } else if (TabSheetComplemento->TabVisible) {
    for (TControl* edit : std::initializer_list<TControl*>{DBEdit47, DBEdit48, DBEdit29, DBEdit40, edtRubro}) Sai(edit);
  }
}

// Asks for the PIS/COFINS rule of the company, CFOP, customer and classification, and ends in one
// of three ways: the rule's figures are written, the item stays as it is because no rule exists,
// or a message and Abort stop the exit. Other methods of calculation and complementary notes are
// left alone.
void TF_Nota_Avulsa_Detalhe_Item::parametros_pis_cofins_metodo_b() {
  if (metodo_pis_cofins != "METODO_B" || v_nota_complementar != 0) return;
  data::Query& regra = Q_parametros_pis_cofins;
  // Closed first so that Open runs the query again with the new parameters instead of keeping the
  // previous product's rule.
  regra.Close();
  data::Query& empresas = lista_.Q_Empresa;
  // The company selected in the list form takes precedence, and the note's own company is used
  // when that query is closed or empty.
  regra.ParamByName("CODIGO_EMPRESA")
      .SetValue(empresas.Active() && !empresas.IsEmpty() ? empresas.FieldByName("CODIGO_EMPRESA").Value()
                                                         : nota().FieldByName("CODIGO_EMPRESA").Value());
  regra.ParamByName("CODIGO_NATUREZA_OPERACAO").SetValue(item().FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
  regra.ParamByName("CODIGO_CLIENTE").SetValue(nota().FieldByName("CODIGO_CLIENTE").Value());
  regra.ParamByName("ID_CLASSIFICACAO_FISCAL").SetValue(item().FieldByName("ID_CLASSIFICACAO_FISCAL").Value());
  regra.Open();

  const bool classificada = !item().FieldByName("ID_CLASSIFICACAO_FISCAL").IsNull();
  // The field is read only when there is a row; no rule and a rule without a code both give an
  // empty text, and the tests below tell them apart through IsEmpty.
  const std::string cst = regra.IsEmpty() ? std::string() : regra.FieldByName("CODIGO_SITUACAO_PIS_COFINS").AsString();
  // One situation code serves both taxes, while the rates are separate. All three conditions are
  // needed: a rule found for an item without classification is not applied.
  if (!regra.IsEmpty() && !cst.empty() && classificada) {
    escreve("SITUACAO_TRIBUTARIA_PIS", Variant(cst));
    escreve("SITUACAO_TRIBUTARIA_COFINS", Variant(cst));
    grava("ALIQUOTA_PERCENTUAL_PIS", Numero(regra.FieldByName("ALIQUOTA_PIS")));
    grava("ALIQUOTA_PERCENTUAL_COFINS", Numero(regra.FieldByName("ALIQUOTA_COFINS")));
    escreve("ID_NATUREZA_RECEITA_PIS_COFINS", regra.FieldByName("ID_NATUREZA_RECEITA_PIS_COFINS").Value());
    escreve("ID_OBSERVACAO_PIS_COFINS", regra.FieldByName("ID_OBSERVACAO_PIS_COFINS").Value());
    // Both exits run once codes and rates are in the item, so each works on the complete rule.
    Sai(DBEdit29);
    Sai(DBEdit40);
    return;
  }

  // The figures are cleared, and the next exit of the code (and CFOP) edit runs the defaults again.
  const auto limpa = [this] {
    for (const char* campo : {"SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
                              "DESCRICAO_SITUACAO_PIS", "ID_NATUREZA_RECEITA_PIS_COFINS", "SITUACAO_TRIBUTARIA_COFINS"})
      escreve(campo, Variant::Null());
  };
  // Applies to products alone. A service without classification goes on, and passes unchanged if
  // no rule row exists either.
  if (texto("TIPO") != "S" && !classificada) {
    MessageDlg("Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do "
               "produto! Verifique também se o almoxarifado padrão está preenchido!",
               mtInformation, {mbOK});
    // No typed product code is expected to equal "0", so the comparison in DBEdit9Exit sees a
    // change. It is set before Abort, because nothing after the exception runs.
    old_produto = "0";
    limpa();
    Abort();
  }
  // Without a rule there is nothing to apply or report, and the PIS/COFINS figures already in the
  // item stay.
  if (regra.IsEmpty()) return;

  const std::string classificacao = TextoNumero(item().FieldByName("ID_CLASSIFICACAO_FISCAL").Value());
  const std::string cfop = TextoNumero(item().FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
  std::string mensagem;
  TMsgDlgType tipo = mtWarning;
  // A row reaches this point when its code is blank, or for a service without classification.
  // REGRA says which kind of rule matched, and the message names the matching place in the
  // registration: customer, final consumer by CFOP, or CFOP. Other values are told apart by
  // CONSUMIDOR_FINAL.
  switch (regra.FieldByName("REGRA").AsInteger()) {
    case 1:
      tipo = mtInformation;
      mensagem = "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: " +
                 classificacao + "na Aba \"Clientes\" para o cliente: " +
                 TextoNumero(nota().FieldByName("CODIGO_CLIENTE").Value());
      break;
    case 2:
      tipo = mtInformation;
      mensagem = "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: " +
                 classificacao + "na Aba (PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: " + cfop;
      break;
    case 3:
      mensagem =
          "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: " +
          classificacao + " para variação por cfop: " + cfop;
      break;
    default:
      mensagem = regra.FieldByName("CONSUMIDOR_FINAL").AsInteger() != 0
                     ? "O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) deve ser "
                       "preenchido no cadastro de classificação fiscal: " +
                           classificacao
                     : "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de "
                       "classificação fiscal: " +
                           classificacao;
  }
  // The message is shown first, then the columns are cleared and both remembered codes reset;
  // Abort has to stay last because it leaves the method.
  MessageDlg(mensagem, tipo, {mbOK});
  limpa();
  old_produto = "0";
  old_cfop = "0";
  Abort();
}

// Switching kind rebinds the code edit and empties the line. Both codes must go, since
// ValidaProdutoServico accepts a match on either one and a leftover code of the other kind could
// validate the wrong row.
void TF_Nota_Avulsa_Detalhe_Item::AdrockDBRadioGroup1Click(TObject* /*Sender*/) {
  const bool servico = AdrockDBRadioGroup1->ItemIndex() == 1;
  Label15->Caption = servico ? "Serviço" : "Produto";
  DBEdit9->SetDataField(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO");
  for (const char* campo : {"CODIGO_PRODUTO", "CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA",
                            "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO"})
    escreve(campo, Variant::Null());
  // Amounts restart at 0 instead of null, unlike the codes and descriptions above.
  for (const char* campo : {"QUANTIDADE", "PESO", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL"}) grava(campo, 0);
}

// Connects the code edit and the kind selector. DBEdit9Enter and DBEdit9Exit have to be wired as a
// pair, because the exit compares with the code the entry stored.
void TF_Nota_Avulsa_Detalhe_Item::ligarProduto() {
  DBEdit9->OnEnter = [this](TObject* sender) { DBEdit9Enter(sender); };
  DBEdit9->OnExit = [this](TObject* sender) { DBEdit9Exit(sender); };
  AdrockDBRadioGroup1->OnClick = [this](TObject* sender) { AdrockDBRadioGroup1Click(sender); };
  // Leaving the selector with a service chosen sends the focus to the code edit; for a product the
  // focus goes wherever the user moved it.
  AdrockDBRadioGroup1->OnExit = [this](TObject*) {
    if (AdrockDBRadioGroup1->Value() == "S" && DBEdit9->CanFocus()) DBEdit9->SetFocus();
  };
}

}  // namespace korva::invoicing
