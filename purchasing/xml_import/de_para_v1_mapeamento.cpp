// The first-generation XML import screen: the mapping lookup. One grid line per NF-e item or per
// CT-e charge component, the own side proposed from what earlier imports of the category learned
// and from the category's CT-e parameters; the first generation knows no entry-tax rules.
#include <string>
#include <vector>

#include "frame/utils/number_utils.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "purchasing/xml_import/de_para_mapeamento_aprendido.h"
#include "purchasing/xml_import/de_para_v3_aprendizado.h"
#include "purchasing/xml_import/f_nota_entrada_de_para.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

namespace {

// An ICMS group of the NF-e layout 2.00 and the elements each output comes from ("" = none).
struct GrupoIcmsV1 {
  // The name is looked up as a direct child of the ICMS element, so it has to match the XML tag
  // exactly.
  const char* grupo;
  // It also decides which element is tested when looking for the group: CSOSN when true, CST when
  // false.
  bool simples;  // the CST is the CSOSN alone instead of orig + CST
  // The output columns are independent of each other: ICMS40 names only a value, and ICMSSN101
  // takes its rate from pCredSN and its value from vCredICMSSN with no base.
  const char* aliquota;
  const char* base;
  const char* valor;
  const char* aliquotaST;
  const char* baseST;
  const char* valorST;
};

// Scanned from top to bottom, and the first group whose situation code is filled wins. Each row
// needs all eight entries in the order of the struct, since the columns are told apart by position
// only.
constexpr GrupoIcmsV1 kGruposIcmsV1[] = {
    {"ICMS00", false, "pICMS", "vBC", "vICMS", "", "", ""},
    {"ICMS10", false, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST"},
    {"ICMS20", false, "pICMS", "vBC", "vICMS", "", "", ""},
    {"ICMS30", false, "", "", "", "pICMSST", "vBCST", "vICMSST"},
    {"ICMS40", false, "", "", "vICMS", "", "", ""},
    {"ICMS51", false, "pICMS", "vBC", "vICMS", "", "", ""},
    {"ICMS60", false, "", "", "", "", "", ""},
    {"ICMS70", false, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST"},
    {"ICMS90", false, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST"},
    {"ICMSSN101", true, "pCredSN", "", "vCredICMSSN", "", "", ""},
    {"ICMSSN201", true, "pCredSN", "", "vCredICMSSN", "", "", ""},
    {"ICMSSN102", true, "", "", "", "", "", ""},
    {"ICMSSN202", true, "", "", "", "", "", ""},
    {"ICMSSN500", true, "", "vBCSTRet", "", "", "vICMSSTRet", ""},
};
// Read without a test when no group above carries a CST.
constexpr GrupoIcmsV1 kGrupoIcmsSN900V1 = {"ICMSSN900", true, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST"};

// The empty name is caught here, so a column without a source gives empty text and the XML is
// never asked for an element without a name.
std::string Le(const ElementoXml& grupo, const char* elemento) {
  return *elemento == '\0' ? std::string() : grupo.Texto(elemento);
}

// A line already being inserted or edited is left as it is, so this can be called halfway through
// filling a freshly appended line without disturbing it.
void EmEdicao(data::DataSet& dataSet) {
  if (dataSet.State() != data::dsEdit && dataSet.State() != data::dsInsert) dataSet.Edit();
}

}  // namespace

// The result is left in the members, not returned. They hold one item at a time, so the caller has
// to copy them to the grid line before the next item is read.
void TF_Nota_Entrada_DE_PARA_Produtos::retornaIcmsNFeV1(const ElementoXml& icms) {
  // The two reduction rates are the ones that depend on this clearing: the table has no column for
  // them, so without it they would keep what an earlier call left. The other seven are assigned
  // again below.
  for (std::string* saida :
       {&CstICMS, &AliquotaICMS, &BaseICMS, &ValorICMS, &AliquotaICMSST, &BaseICMSST, &ValorICMSST,
        &AliquotaICMSReducao, &AliquotaICMSReducaoST})
    saida->clear();
  // Stays selected when the loop finds nothing. If that group is absent too, the outputs come from
  // its empty texts.
  const GrupoIcmsV1* escolhido = &kGrupoIcmsSN900V1;
  for (const GrupoIcmsV1& g : kGruposIcmsV1) {
    const ElementoXml grupo = icms.Filho(g.grupo);
    // The test is on the code inside the group, not on the group's presence, so a group with an
    // empty CST or CSOSN is passed over.
    if (!(g.simples ? grupo.Texto("CSOSN") : grupo.Texto("CST")).empty()) {
      escolhido = &g;
      break;
    }
  }
  const ElementoXml grupo = icms.Filho(escolhido->grupo);
  // With orig "0" and CST "10" the result is "010"; a CSOSN "101" stays "101". The learned ICMS
  // mapping is looked up by this same text.
  CstICMS = escolhido->simples ? grupo.Texto("CSOSN") : grupo.Texto("orig") + grupo.Texto("CST");
  AliquotaICMS = Le(grupo, escolhido->aliquota);
  BaseICMS = Le(grupo, escolhido->base);
  ValorICMS = Le(grupo, escolhido->valor);
  AliquotaICMSST = Le(grupo, escolhido->aliquotaST);
  BaseICMSST = Le(grupo, escolhido->baseST);
  ValorICMSST = Le(grupo, escolhido->valorST);
}

// Any kind other than exactly "NFe" takes the CT-e path. On the NF-e path the codes without a
// learned material are handed over item by item, and the notice is called once, after the last
// item.
void TF_Nota_Entrada_DE_PARA_Produtos::buscaDeParaCategoria() {
  if (EspecieImportacao == "NFe") {
    for (const ElementoXml& det : DocXML.Filho("infNFe").Filhos("det")) linhaNFeV1(det);
    codigosAmbiguos_.Avisa();
  } else {
    linhasCTeV1();
  }
}

// Appends, fills and posts one grid line. The tax steps go through shared members, so each retorna
// call has to come before the lookups and copies that read its results.
void TF_Nota_Entrada_DE_PARA_Produtos::linhaNFeV1(const ElementoXml& det) {
  const int categoria = SeqCategoriaEntrada.AsInteger();
  const ElementoXml prod = det.Filho("prod");
  const ElementoXml imposto = det.Filho("imposto");
  data::MemoryDataSet& linha = RxMemoryData;

  // 1. The document's values.
  linha.Append();
  // Decoded once and used for the grid, the material lookup and the ambiguity check, so all three
  // work on the same text.
  const std::string codigo = RedecodificaTexto(prod.Texto("cProd"));
  linha.FieldByName("ProdutoDe").SetAsString(codigo);
  linha.FieldByName("ProdutoDescricao").SetAsString(RedecodificaTexto(prod.Texto("xProd")));
  linha.FieldByName("ProdutoQtde").SetValue(NumeroXml(prod.Texto("qCom")));
  linha.FieldByName("UnidadeMedida").SetAsString(RedecodificaTexto(prod.Texto("uCom")));
  linha.FieldByName("ProdutoUnitario").SetValue(NumeroXml(prod.Texto("vUnCom")));
  linha.FieldByName("ProdutoValor").SetValue(NumeroXml(prod.Texto("vProd")));
  linha.FieldByName("CfopDe").SetAsString(RedecodificaTexto(prod.Texto("CFOP")));

  // 2. The own material the supplier's code was mapped to before.
  data::Query material;
  material.Name = "Q_MaterialFornecedor";
  material.SQL.SetText(kSqlMaterialFornecedorAprendido);
  // The supplier's code is searched together with the issuer's CNPJ, because two suppliers may use
  // the same code for different goods.
  material.ParamByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(codigo);
  material.ParamByName("CGC").SetAsString(CNPJEmitente);
  material.Open();
  // When rows are found, the material code of the current one is taken and only ProdutoPara is
  // written here.
  if (!material.IsEmpty()) {
    linha.FieldByName("ProdutoPara").SetAsString(material.FieldByName("CODIGO_MATERIAL").AsString());
  } else {
    for (const char* campo : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
      linha.FieldByName(campo).Clear();
    // Reached only when no material was learned for the code, so mapped items never enter the
    // check.
    codigosAmbiguos_.Confere(CNPJEmitente, codigo);
  }
  // The fields that follow can only be written in insert or edit state. If the line is still in
  // one of them, nothing changes.
  EmEdicao(linha);

  // 3. CFOP.
  linha.FieldByName("CfopPara")
      .SetAsString(MapeamentoAprendido(kSqlCfopAprendido, linha.FieldByName("CfopDe").AsString(), categoria));

  // 4. ICMS.
  retornaIcmsNFeV1(imposto.Filho("ICMS"));
  // SemMenosUm is applied to the displayed situation only; the lookup on the next line uses
  // CstICMS as it was read.
  linha.FieldByName("IcmsDe").SetAsString(SemMenosUm(CstICMS));
  linha.FieldByName("IcmsPara").SetAsString(MapeamentoAprendido(kSqlIcmsAprendido, CstICMS, categoria));

  // 5. IPI, looked up zero-filled to three characters.
  retornaIpi(imposto.Filho("IPI"));
  linha.FieldByName("IpiDe").SetAsString(SemMenosUm(CstIPI));
  // Dots are removed before the filling, so that they do not count as one of the three characters:
  // "50" is looked up as "050".
  linha.FieldByName("IpiPara")
      .SetAsString(MapeamentoAprendido(kSqlIpiAprendido, TresDigitos(StringReplace(CstIPI, ".", "", rfReplaceAll)),
                                       categoria));

  // 6. PIS/COFINS: the line shows the PIS situation, the learned mapping is the COFINS one.
  retornaCofins(imposto.Filho("COFINS"));
  linha.FieldByName("CofinsDe").SetAsString(CstCOFINS);
  retornaPis(imposto.Filho("PIS"));
  linha.FieldByName("CofinsDe").SetAsString(CstPIS);
  // The COFINS figures are copied only after retornaPis has run, so that call must leave the
  // COFINS members untouched.
  CopiaSeHouver(linha, "AliquotaCofins", AliquotaCOFINS);
  CopiaSeHouver(linha, "BaseCalculoCofins", BaseCOFINS);
  CopiaSeHouver(linha, "ValorCofins", ValorCOFINS);
  CopiaSeHouver(linha, "AliquotaPis", AliquotaPIS);
  CopiaSeHouver(linha, "BaseCalculoPIS", BasePIS);
  CopiaSeHouver(linha, "ValorPIS", ValorPIS);
  // An item with PIS "50" and COFINS "70" shows "50" in CofinsDe, while CofinsPara is what was
  // learned for "70".
  linha.FieldByName("CofinsPara").SetAsString(MapeamentoAprendido(kSqlPisCofinsAprendido, CstCOFINS, categoria));

  // 7. The ICMS and IPI figures, freight, discount and expenses.
  CopiaSeHouver(linha, "AliquotaIcms", AliquotaICMS);
  CopiaSeHouver(linha, "AliquotaIcmsST", AliquotaICMSST);
  CopiaSeHouver(linha, "AliquotaIPI", AliquotaIPI);
  CopiaSeHouver(linha, "BaseCalculoIcms", BaseICMS);
  CopiaSeHouver(linha, "BaseCalculoIcmsST", BaseICMSST);
  CopiaSeHouver(linha, "BaseCalculoIPI", BaseIPI);
  CopiaSeHouver(linha, "ValorIcms", ValorICMS);
  CopiaSeHouver(linha, "ValorIcmsST", ValorICMSST);
  CopiaSeHouver(linha, "ValorIPI", ValorIPI);
  // Freight, discount and expenses are read straight from the prod element and do not pass through
  // the members.
  CopiaSeHouver(linha, "ValorFrete", prod.Texto("vFrete"));
  CopiaSeHouver(linha, "DescontoItem", prod.Texto("vDesc"));
  CopiaSeHouver(linha, "DespesasAcessorias", prod.Texto("vOutro"));
  linha.FieldByName("UnidadeMedida").SetAsString(RedecodificaTexto(prod.Texto("uCom")));
  linha.Post();
}

// Each charge component becomes a line on one of two paths: filled mainly from the category's
// parameter when one matches its name, otherwise from the document and the learned mappings.
void TF_Nota_Entrada_DE_PARA_Produtos::linhasCTeV1() {
  const int categoria = SeqCategoriaEntrada.AsInteger();
  const ElementoXml infCte = DocXMLCTe.Filho("infCte");
  const ElementoXml vPrest = infCte.Filho("vPrest");
  struct Componente {
    std::string nome, valor;
  };
  std::vector<Componente> componentes;
  for (const ElementoXml& comp : vPrest.Filhos("Comp"))
    componentes.push_back({RedecodificaTexto(comp.Texto("xNome")), comp.Texto("vComp")});
  // A CT-e without components still gives one line: with vTPrest 150.00 it is a single "FRETE" of
  // 150.00. That name is also the description the parameter is searched by.
  if (componentes.empty()) componentes.push_back({"FRETE", vPrest.Texto("vTPrest")});
  // The CFOP belongs to the whole document, so it is read once and repeated on every line.
  const std::string cfop = RedecodificaTexto(infCte.Texto("ide/CFOP"));

  data::MemoryDataSet& linha = RxMemoryData;
  for (const Componente& componente : componentes) {
    // A line the previous component left in edit is posted as the next one is appended.
    linha.Append();
    linha.FieldByName("ProdutoDe").Clear();
    linha.FieldByName("ProdutoDescricao").SetAsString(componente.nome);
    // Unit price and total take the same amount because the quantity is set to 1 below: a
    // component of 80.00 is 1 x 80.00.
    linha.FieldByName("ProdutoUnitario").SetValue(NumeroXml(componente.valor));
    linha.FieldByName("ProdutoValor").SetValue(NumeroXml(componente.valor));

    data::Query parametro;
    parametro.Name = "Q_BuscaParametroImport";
    parametro.SQL.SetText(kSqlParametroCteAprendido);
    parametro.ParamByName("CATEGORIA").SetAsInteger(categoria);
    // The match is by the component's name as the document spells it, within the category, so a
    // name that finds no parameter takes the second path.
    parametro.ParamByName("DESCRICAO").SetAsString(componente.nome);
    parametro.Open();
    linha.FieldByName("ProdutoQtde").SetAsFloat(1);

    if (!parametro.IsEmpty()) {
      linha.FieldByName("UnidadeMedida").SetAsString(parametro.FieldByName("UNIDADE_MEDIDA").AsString());
      linha.FieldByName("ProdutoPara").SetAsString(parametro.FieldByName("CODIGO_MATERIAL").AsString());
      EmEdicao(linha);
      linha.FieldByName("DescricaoProdutoPara").SetAsString(parametro.FieldByName("MATERIAL_DESCRICAO_DE").AsString());
      linha.FieldByName("IcmsPara").SetAsString(parametro.FieldByName("CST_ICMS").AsString());
      linha.FieldByName("IpiPara").SetAsString(parametro.FieldByName("CST_IPI").AsString());
      linha.FieldByName("CofinsPara").SetAsString(parametro.FieldByName("CST_PIS_COFINS").AsString());
      // The rates are passed on as variants, so a null rate in the parameter is not turned into 0
      // on the way.
      linha.FieldByName("AliquotaIPI").SetValue(parametro.FieldByName("ALIQUOTA_IPI").AsVariant());
      linha.FieldByName("AliquotaPis").SetValue(parametro.FieldByName("ALIQUOTA_PIS").AsVariant());
      linha.FieldByName("AliquotaCofins").SetValue(parametro.FieldByName("ALIQUOTA_COFINS").AsVariant());
      linha.FieldByName("AliquotaIcms").SetValue(parametro.FieldByName("ALIQUOTA_ICMS").AsVariant());
      linha.FieldByName("CfopDe").SetAsString(cfop);
      linha.FieldByName("CfopPara").SetAsString(MapeamentoAprendido(kSqlCfopAprendido, cfop, categoria));
      retornaIcmsCTe(infCte.Filho("imp"));
      linha.FieldByName("IcmsDe").SetAsString(SemMenosUm(CstICMS));
      const std::string icmsPara = MapeamentoAprendido(kSqlIcmsAprendido, CstICMS, categoria);
      // The learned ICMS mapping takes precedence over the parameter's CST_ICMS, but only when
      // there is one: with "000" from the parameter and nothing learned, "000" stays.
      if (!icmsPara.empty()) linha.FieldByName("IcmsPara").SetAsString(icmsPara);
      // The line stays in edit until the next one is appended or the save posts it.
      continue;
    }

    for (const char* campo : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"})
      linha.FieldByName(campo).Clear();
    // The save learns the line's parameter from this query when it is still empty.
    Q_parametros_cte.Close();
    // The parameters are set while the query is closed and take effect with the Open below, so its
    // result is the one for this component.
    Q_parametros_cte.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(categoria);
    Q_parametros_cte.ParamByName("MATERIAL_DESCRICAO_DE").SetAsString(componente.nome);
    Q_parametros_cte.Open();
    linha.FieldByName("CfopDe").SetAsString(cfop);
    linha.FieldByName("CfopPara").SetAsString(MapeamentoAprendido(kSqlCfopAprendido, cfop, categoria));
    retornaIcmsCTe(infCte.Filho("imp"));
    linha.FieldByName("IcmsDe").SetAsString(SemMenosUm(CstICMS));
    // Written even when nothing was learned, since on this path no parameter has proposed a value
    // that an empty result could overwrite.
    linha.FieldByName("IcmsPara").SetAsString(MapeamentoAprendido(kSqlIcmsAprendido, CstICMS, categoria));
    // A CT-e carries no IPI: it is read as the situation 053 without figures.
    AliquotaIPI = BaseIPI = ValorIPI = "0";
    // Set in the member as well as on the line, so that CstIPI does not keep the situation of a
    // document read earlier.
    CstIPI = "053";
    linha.FieldByName("IpiDe").SetAsString("053");
    const std::string ipiPara = MapeamentoAprendido(kSqlIpiAprendido, "053", categoria);
    if (!ipiPara.empty()) linha.FieldByName("IpiPara").SetAsString(ipiPara);
    CstCOFINS.clear();
    CstPIS.clear();
    linha.FieldByName("CofinsDe").Clear();
    for (const char* campo :
         {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
      linha.FieldByName(campo).SetAsFloat(0);
    linha.FieldByName("CofinsPara").Clear();
    CopiaSeHouver(linha, "AliquotaIcms", AliquotaICMS);
    CopiaSeHouver(linha, "AliquotaIcmsST", AliquotaICMSST);
    // The IPI figures are the "0" texts assigned above, copied through the same helper as the ICMS
    // ones.
    CopiaSeHouver(linha, "AliquotaIPI", AliquotaIPI);
    CopiaSeHouver(linha, "BaseCalculoIcms", BaseICMS);
    CopiaSeHouver(linha, "BaseCalculoIcmsST", BaseICMSST);
    CopiaSeHouver(linha, "BaseCalculoIPI", BaseIPI);
    CopiaSeHouver(linha, "ValorIcms", ValorICMS);
    CopiaSeHouver(linha, "ValorIcmsST", ValorICMSST);
    CopiaSeHouver(linha, "ValorIPI", ValorIPI);
    for (const char* campo : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) linha.FieldByName(campo).SetAsFloat(0);
    linha.FieldByName("UnidadeMedida").Clear();
    // This path closes its line itself, after the last field is written; any field added here has
    // to go before it.
    linha.Post();
  }
}

}  // namespace korva::purchasing
