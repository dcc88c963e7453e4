// The second-generation XML import screen: the mapping lookup. One grid row per NF-e item or
// CT-e charge component, the own side proposed from what earlier imports of the category
// learned, or, when automatic entry taxes apply, from the entry-tax rules.
#include <string>

#include "frame/korva_lookups.h"
#include "frame/errors/mensagem_erro.h"
#include "frame/utils/number_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"
#include "purchasing/xml_import/contexto_regra_imposto.h"
#include "purchasing/xml_import/de_para_mapeamento_aprendido.h"
#include "purchasing/xml_import/de_para_v3_aprendizado.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v2.h"
#include "purchasing/xml_import/imposto_entrada_automatico.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

std::string MapeamentoAprendido(const char* sql, const std::string& de, int categoria) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("DE").SetAsString(de);
  query.ParamByName("CATEGORIA").SetAsInteger(categoria);
  query.Open();
  return query.IsEmpty() ? std::string() : query.Fields(0).AsString();
}

std::string SemMenosUm(const std::string& cst) { return StringReplace(cst, "-1", "", rfReplaceAll); }

void CopiaSeHouver(data::DataSet& linha, const char* campo, const std::string& texto) {
  if (!texto.empty()) linha.FieldByName(campo).SetValue(NumeroXml(texto));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::buscaDeParaCategoria() {
  if (TextoParaNumero(edt_CategoriaEntrada->Text(), 0) <= 0) return;
  if (EspecieImportacao == "NFe") {
    calcula_qtd = BuscaValor("korva_mat.categoria_nota_entrada", "INFORMAR_QTDE_AUX_MOV_ESTOQUE",
                             "SEQUENCIAL_CATEGORIA_ENTRADA", "", Variant(Trim(edt_CategoriaEntrada->Text())))
                      .AsDouble();
    for (const ElementoXml& det : DocXML.Filho("infNFe").Filhos("det")) linhaNFeV2(det);
    codigosAmbiguos_.Avisa();
  } else {
    linhasCTeV2();
  }
}

namespace {

// A rule step: a missing rule is told in a warning and stops the step; whatever stops it is
// reported under the tax's heading, the screen is asked to close, and the lookup goes on. Driven
// without being shown, the report is raised instead and ends the lookup.
template <typename Passo>
void PassoRegra(TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo& tela, const std::string& imposto, Passo passo) {
  try {
    passo();
  } catch (const std::exception& erro) {
    const std::string mensagem =
        "Ocorreu um erro ao buscar as Regras de Impostos de " + imposto + ": \r" + MensagemDoErro(erro);
    if (ImportacaoSemTela) throw Exception(mensagem);
    MessageDlg(mensagem, mtError, {mbOK});
    if (tela.Visible) tela.Close();
  }
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::regraIcmsV2(bool comReducao) {
  const ContextoRegraImposto contexto(*this);
  PassoRegra(*this, "ICMS", [&] {
    const TRetornaRegra regra =
        BuscaRegraImpostoEntradaICMS(contexto.Categoria(), UF, UfEmpresa, NaturezaEstabelecimento,
                                     contexto.Enquadramento(), IdClassificacaoFiscal, contexto.DataEntrada());
    if (!RegraEncontrada(regra))
      AvisaEPara(contexto.SemRegraIcms(), mtWarning);
    RxMemoryData.FieldByName("id_parametro_imp_ent_ICMS").SetValue(regra[0]);
    RxMemoryData.FieldByName("CfopPara").SetAsString(regra[8].AsString());
    RxMemoryData.FieldByName("IcmsPara").SetAsString(regra[9].AsString());
    RxMemoryData.FieldByName("AliquotaIcms").SetValue(regra[10]);
    if (comReducao) RxMemoryData.FieldByName("ReducaoIcms").SetValue(regra[11]);
  });
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::regraIpiV2() {
  const ContextoRegraImposto contexto(*this);
  PassoRegra(*this, "IPI", [&] {
    const TRetornaRegra regra =
        BuscaRegraImpostoEntradaIPI(contexto.Categoria(), IdClassificacaoFiscal, contexto.Entidade(), contexto.DataEntrada());
    if (!RegraEncontrada(regra))
      AvisaEPara(contexto.SemRegraIpi(), mtWarning);
    RxMemoryData.FieldByName("id_parametro_imp_ent_IPI").SetValue(regra[0]);
    RxMemoryData.FieldByName("IpiPara").SetAsString(regra[5].AsString());
    RxMemoryData.FieldByName("AliquotaIPI").SetValue(regra[6]);
  });
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::regraPisCofinsV2() {
  const ContextoRegraImposto contexto(*this);
  PassoRegra(*this, "PISCOFINS", [&] {
    const TRetornaRegra regra = BuscaRegraImpostoEntradaPisCofins(contexto.Categoria(), IdClassificacaoFiscal,
                                                                  contexto.Enquadramento(), contexto.Entidade(),
                                                                  contexto.DataEntrada());
    if (!RegraEncontrada(regra))
      AvisaEPara(contexto.SemRegraPisCofins(), mtWarning);
    RxMemoryData.FieldByName("id_parametro_imp_ent_PISCOFINS").SetValue(regra[0]);
    RxMemoryData.FieldByName("CofinsPara").SetAsString(regra[8].AsString());
    RxMemoryData.FieldByName("AliquotaPis").SetValue(regra[9]);
    RxMemoryData.FieldByName("AliquotaCofins").SetValue(regra[10]);
  });
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::linhaNFeV2(const ElementoXml& det) {
  const int categoria = SeqCategoriaEntrada.AsInteger();
  const ElementoXml prod = det.Filho("prod");
  const ElementoXml imposto = det.Filho("imposto");
  data::MemoryDataSet& linha = RxMemoryData;
  linha.Append();
  const std::string codigo = RedecodificaTexto(prod.Texto("cProd"));
  const std::string cfop = RedecodificaTexto(prod.Texto("CFOP"));
  linha.FieldByName("ProdutoDe").SetAsString(codigo);
  linha.FieldByName("ProdutoDescricao").SetAsString(prod.Texto("xProd"));
  linha.FieldByName("id_item").SetAsInteger(StrToIntDef(det.Atributo("nItem"), 0));
  linha.FieldByName("ProdutoQtde").SetValue(NumeroXml(prod.Texto("qCom")));
  linha.FieldByName("UnidadeMedida").SetAsString(RedecodificaTexto(prod.Texto("uCom")));
  linha.FieldByName("ProdutoUnitario").SetValue(NumeroXml(prod.Texto("vUnCom")));
  linha.FieldByName("ProdutoValor").SetValue(NumeroXml(prod.Texto("vProd")));
  CopiaSeHouver(linha, "ValorFrete", prod.Texto("vFrete"));
  CopiaSeHouver(linha, "DescontoItem", prod.Texto("vDesc"));
  CopiaSeHouver(linha, "DespesasAcessorias", prod.Texto("vOutro"));
  double liquido = linha.FieldByName("ProdutoValor").AsFloat();
  const double desconto = linha.FieldByName("DescontoItem").AsFloat();
  const double despesas = linha.FieldByName("DespesasAcessorias").AsFloat();
  if (desconto > 0) liquido -= desconto;
  if (despesas > 0) liquido += despesas;
  linha.FieldByName("ProdutoValorLiquido").SetAsFloat(liquido);
  linha.FieldByName("CfopDe").SetAsString(cfop);
  if (!prod.Texto("xPed").empty()) {
    RxMemoryOrdemCompra.Append();
    RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA").SetAsString(prod.Texto("xPed"));
    RxMemoryOrdemCompra.Post();
  }

  data::Query material;
  material.SQL.SetText(kSqlMaterialFornecedorAprendido);
  material.ParamByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(codigo);
  material.ParamByName("CGC").SetAsString(CNPJEmitente);
  material.Open();
  if (!material.IsEmpty()) {
    IdClassificacaoFiscal = material.FieldByName("ID_CLASSIFICACAO_FISCAL").AsInteger();
    linha.FieldByName("ProdutoPara").SetAsString(material.FieldByName("CODIGO_MATERIAL").AsString());
  } else {
    IdClassificacaoFiscal = 0;
    for (const char* campo : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
      linha.FieldByName(campo).Clear();
    codigosAmbiguos_.Confere(CNPJEmitente, codigo);
  }

  const std::string cfopPara = MapeamentoAprendido(kSqlCfopAprendido, cfop, categoria);
  retornaIcmsNFe(imposto.Filho("ICMS"));
  linha.FieldByName("IcmsDe").SetAsString(SemMenosUm(CstICMS));
  const std::string icmsPara = MapeamentoAprendido(kSqlIcmsAprendido, CstICMS, categoria);
  if (vImpostoEntradaAutomatico) {
    regraIcmsV2(true);
    btnVisualizaRegrasImpostos->Visible = true;
  } else {
    linha.FieldByName("CfopPara").SetAsString(cfopPara);
    linha.FieldByName("IcmsPara").SetAsString(icmsPara);
    btnVisualizaRegrasImpostos->Visible = false;
  }

  retornaIpi(imposto.Filho("IPI"));
  linha.FieldByName("IpiDe").SetAsString(SemMenosUm(CstIPI));
  const std::string ipiPara = MapeamentoAprendido(kSqlIpiAprendido, TresDigitos(StringReplace(CstIPI, ".", "", rfReplaceAll)), categoria);
  if (vImpostoEntradaAutomatico) {
    regraIpiV2();
    btnVisualizaRegrasImpostos->Visible = true;
  } else {
    linha.FieldByName("IpiPara").SetAsString(ipiPara);
    btnVisualizaRegrasImpostos->Visible = false;
  }

  retornaCofins(imposto.Filho("COFINS"));
  linha.FieldByName("CofinsDe").SetAsString(SemMenosUm(CstCOFINS));
  retornaPis(imposto.Filho("PIS"));
  // The column shows the PIS code while the learned mapping is the COFINS one.
  linha.FieldByName("CofinsDe").SetAsString(SemMenosUm(CstPIS));
  if (vImpostoEntradaAutomatico) {
    regraPisCofinsV2();
    btnVisualizaRegrasImpostos->Visible = true;
  } else {
    CopiaSeHouver(linha, "AliquotaCofins", AliquotaCOFINS);
    CopiaSeHouver(linha, "BaseCalculoCofins", BaseCOFINS);
    CopiaSeHouver(linha, "ValorCofins", ValorCOFINS);
    CopiaSeHouver(linha, "AliquotaPis", AliquotaPIS);
    CopiaSeHouver(linha, "BaseCalculoPIS", BasePIS);
    CopiaSeHouver(linha, "ValorPIS", ValorPIS);
    linha.FieldByName("CofinsPara").SetAsString(MapeamentoAprendido(kSqlPisCofinsAprendido, CstCOFINS, categoria));
    btnVisualizaRegrasImpostos->Visible = false;
  }

  if (!vImpostoEntradaAutomatico) {
    CopiaSeHouver(linha, "AliquotaIcms", AliquotaICMS);
    CopiaSeHouver(linha, "AliquotaIcmsST", AliquotaICMSST);
    CopiaSeHouver(linha, "AliquotaIPI", AliquotaIPI);
    CopiaSeHouver(linha, "BaseCalculoIcms", BaseICMS);
    CopiaSeHouver(linha, "BaseCalculoIcmsST", BaseICMSST);
    CopiaSeHouver(linha, "BaseCalculoIPI", BaseIPI);
    CopiaSeHouver(linha, "ValorIcms", ValorICMS);
    CopiaSeHouver(linha, "ValorIcmsST", ValorICMSST);
    CopiaSeHouver(linha, "ValorIPI", ValorIPI);
  }
  linha.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::linhasCTeV2() {
  const int categoria = SeqCategoriaEntrada.AsInteger();
  const ElementoXml infCte = DocXMLCTe.Filho("infCte");
  const ElementoXml vPrest = infCte.Filho("vPrest");
  struct Componente {
    std::string nome, valor;
  };
  std::vector<Componente> componentes;
  for (const ElementoXml& comp : vPrest.Filhos("Comp"))
    componentes.push_back({RedecodificaTexto(comp.Texto("xNome")), comp.Texto("vComp")});
  if (componentes.empty()) componentes.push_back({"FRETE", vPrest.Texto("vTPrest")});

  data::MemoryDataSet& linha = RxMemoryData;
  for (size_t i = 0; i < componentes.size(); ++i) {
    linha.Append();
    linha.FieldByName("ProdutoDescricao").SetAsString(componentes[i].nome);
    linha.FieldByName("ProdutoUnitario").SetValue(NumeroXml(componentes[i].valor));
    linha.FieldByName("ProdutoValor").SetValue(NumeroXml(componentes[i].valor));
    linha.FieldByName("ProdutoDe").Clear();
    linha.FieldByName("id_item").SetAsInteger(static_cast<int>(i));
    linha.FieldByName("ProdutoValorLiquido").SetValue(linha.FieldByName("ProdutoValor").AsVariant());

    data::Query parametro;
    parametro.SQL.SetText(kSqlParametroCteAprendido);
    parametro.ParamByName("CATEGORIA").SetAsInteger(categoria);
    parametro.ParamByName("DESCRICAO").SetAsString(componentes[i].nome);
    parametro.Open();
    linha.FieldByName("ProdutoQtde").SetAsFloat(1);

    const std::string cfop = RedecodificaTexto(infCte.Texto("ide/CFOP"));
    const auto comunsCfopIcms = [&] {
      linha.FieldByName("CfopDe").SetAsString(cfop);
      retornaIcmsCTe(infCte.Filho("imp"));
      linha.FieldByName("IcmsDe").SetAsString(SemMenosUm(CstICMS));
    };
    const auto regrasAutomaticas = [&] {
      regraIcmsV2(false);
      regraIpiV2();
      regraPisCofinsV2();
      btnVisualizaRegrasImpostos->Visible = true;
    };
    const auto copiaIcmsIpi = [&] {
      CopiaSeHouver(linha, "AliquotaIcms", AliquotaICMS);
      CopiaSeHouver(linha, "AliquotaIcmsST", AliquotaICMSST);
      CopiaSeHouver(linha, "AliquotaIPI", AliquotaIPI);
      CopiaSeHouver(linha, "BaseCalculoIcms", BaseICMS);
      CopiaSeHouver(linha, "BaseCalculoIcmsST", BaseICMSST);
      CopiaSeHouver(linha, "BaseCalculoIPI", BaseIPI);
      CopiaSeHouver(linha, "ValorIcms", ValorICMS);
      CopiaSeHouver(linha, "ValorIcmsST", ValorICMSST);
      CopiaSeHouver(linha, "ValorIPI", ValorIPI);
    };

    if (!parametro.IsEmpty()) {
      IdClassificacaoFiscal = parametro.FieldByName("ID_CLASSIFICACAO_FISCAL").AsInteger();
      linha.FieldByName("ProdutoPara").SetAsString(parametro.FieldByName("CODIGO_MATERIAL").AsString());
      if (!Trim(linha.FieldByName("ProdutoPara").AsString()).empty())
        linha.FieldByName("DescricaoProdutoPara").SetAsString(parametro.FieldByName("MATERIAL_DESCRICAO_DE").AsString());
      const std::string cfopPara = MapeamentoAprendido(kSqlCfopAprendido, cfop, categoria);
      comunsCfopIcms();
      const auto doParametro = [&] {
        linha.FieldByName("IcmsPara").SetAsString(parametro.FieldByName("CST_ICMS").AsString());
        linha.FieldByName("IpiPara").SetAsString(parametro.FieldByName("CST_IPI").AsString());
        linha.FieldByName("CofinsPara").SetAsString(parametro.FieldByName("CST_PIS_COFINS").AsString());
        linha.FieldByName("AliquotaIPI").SetValue(parametro.FieldByName("ALIQUOTA_IPI").AsVariant());
        linha.FieldByName("AliquotaPis").SetValue(parametro.FieldByName("ALIQUOTA_PIS").AsVariant());
        linha.FieldByName("AliquotaCofins").SetValue(parametro.FieldByName("ALIQUOTA_COFINS").AsVariant());
        linha.FieldByName("AliquotaIcms").SetValue(parametro.FieldByName("ALIQUOTA_ICMS").AsVariant());
      };
      doParametro();
      const std::string icmsPara = MapeamentoAprendido(kSqlIcmsAprendido, CstICMS, categoria);
      if (vImpostoEntradaAutomatico) {
        regrasAutomaticas();
      } else {
        doParametro();
        linha.FieldByName("CfopPara").SetAsString(cfopPara);
        if (!icmsPara.empty()) linha.FieldByName("IcmsPara").SetAsString(icmsPara);
        btnVisualizaRegrasImpostos->Visible = false;
      }
    } else {
      IdClassificacaoFiscal = 0;
      for (const char* campo : {"UnidadeMedida", "ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"})
        linha.FieldByName(campo).Clear();
      const std::string cfopPara = MapeamentoAprendido(kSqlCfopAprendido, cfop, categoria);
      comunsCfopIcms();
      const std::string icmsPara = MapeamentoAprendido(kSqlIcmsAprendido, CstICMS, categoria);
      if (vImpostoEntradaAutomatico) {
        regrasAutomaticas();
        for (const char* campo : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"})
          linha.FieldByName(campo).SetAsFloat(0);
        CstPIS.clear();
      } else {
        CstIPI = "053";
        AliquotaIPI = BaseIPI = ValorIPI = "0";
        linha.FieldByName("IpiDe").SetAsString("053");
        const std::string ipiPara = MapeamentoAprendido(kSqlIpiAprendido, "053", categoria);
        linha.FieldByName("CfopPara").SetAsString(cfopPara);
        linha.FieldByName("IcmsPara").SetAsString(icmsPara);
        if (!ipiPara.empty()) linha.FieldByName("IpiPara").SetAsString(ipiPara);
        CstCOFINS.clear();
        CstPIS.clear();
        linha.FieldByName("CofinsDe").Clear();
        linha.FieldByName("CofinsPara").Clear();
        for (const char* campo :
             {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
          linha.FieldByName(campo).SetAsFloat(0);
        copiaIcmsIpi();
        btnVisualizaRegrasImpostos->Visible = false;
      }
    }
    for (const char* campo : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) linha.FieldByName(campo).SetAsFloat(0);
    linha.FieldByName("UnidadeMedida").Clear();
    linha.Post();
  }
}

}  // namespace korva::purchasing
