// The XML import screen: the mapping lookup. It turns the document into the grid's lines (one
// per NF-e item, or one freight line for a CT-e) and proposes each line's own side: the own
// product from the supplier's learned codes, and the own CFOP and tax situations from the
// category's learned mappings, or from the entry-tax rules when automatic entry taxes apply.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/utils/number_utils.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/sql/read_snapshot.h"
#include "purchasing/xml_import/codigo_fornecedor_aprendido.h"
#include "purchasing/xml_import/contexto_regra_imposto.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"
#include "purchasing/xml_import/imposto_entrada_automatico.h"
#include "purchasing/xml_import/xml_valores.h"

namespace korva::purchasing {

namespace {

// Mapeado reads a mapping by position, so the target code has to stay the first selected column;
// the same holds for the ICMS and IPI mapping queries below. The key is the pair of source code
// and entry category, which lets one source CFOP map differently per category.
constexpr const char* kSqlNatOperacao = R"(SELECT D.CODIGO_NATUREZA_OPERACAO_PARA
  FROM KORVA_MAT.DEPARA_NATUREZA_OPERACAO D
 WHERE D.CODIGO_NATUREZA_OPERACAO_DE = :CODIGO_NATUREZA_OPERACAO_DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

// CODIGO_ST_DE is bound with CstICMS as the reading methods build it. For an NF-e that is origin
// plus CST ("0" and "00" give "000") or the CSOSN alone, such as "101"; for a CT-e it is the CST
// alone.
constexpr const char* kSqlSTIcmsPara = R"(SELECT D.CODIGO_ST_PARA
  FROM KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA D
 WHERE D.CODIGO_ST_DE = :CODIGO_ST_DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA)";

// The category's bind name here is CODIGO_CATEGORIA_ENTRADA, as in the PIS/COFINS query, while the
// CFOP and ICMS queries call theirs SEQUENCIAL_CATEGORIA_ENTRADA. Callers bind by name, so a
// rename has to be made on both sides.
constexpr const char* kSqlIPIPara = R"(SELECT D.CODIGO_SITUACAO_IPI_PARA
  FROM KORVA_MAT.DEPARA_SITUACAO_TRIBUTARIA_IPI D
 WHERE D.CODIGO_SITUACAO_IPI_DE = :CODIGO_SITUACAO_IPI_DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO_CATEGORIA_ENTRADA)";

// The mapped PIS/COFINS situation with its default rates in the company's regime.
constexpr const char* kSqlPISCofinsPara = R"(SELECT D.CODIGO_ST_PIS_COFINS_PARA,
       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO
            ELSE S.ALIQ_PIS_CUMULATIVO END ALIQ_PIS_DEFAULT,
       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_COFINS_NAO_CUMULATIVO
            ELSE S.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT
  FROM KORVA_MAT.DEPARA_ST_PIS_COFINS D, KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, KORVA_FIS.EMPRESA E
 WHERE S.CODIGO_SITUACAO_PIS_COFINS(+) = D.CODIGO_ST_PIS_COFINS_PARA
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND D.CODIGO_ST_PIS_COFINS_DE = :CODIGO_ST_PIS_COFINS_DE
   AND D.SEQUENCIAL_CATEGORIA_ENTRADA = :CODIGO_CATEGORIA_ENTRADA)";

// The outer join keeps a parameter row whose material does not exist, with no fiscal
// classification. The description is compared without regard to case; linhaFreteCTe looks it up
// with the fixed text FRETE.
constexpr const char* kSqlBuscaParametroImport = R"(SELECT P.*, M.ID_CLASSIFICACAO_FISCAL
  FROM KORVA_MAT.PARAMETRO_IMPORT_XML_CTE P, KORVA_MAT.MATERIAL M
 WHERE M.CODIGO_MATERIAL(+) = P.CODIGO_MATERIAL
   AND P.SEQUENCIAL_CATEGORIA_ENTRADA = :P_SEQUENCIAL_CATEGORIA
   AND UPPER(P.MATERIAL_DESCRICAO_DE) = UPPER(:P_MATERIAL))";

// The tax situations of the latest earlier inbound item of the product, supplier and own CFOP.
constexpr const char* kSqlUltimoLancamento = R"(SELECT *
  FROM (SELECT IE.SITUACAO_TRIBUTARIA_IPI, IE.SITUACAO_TRIBUTARIA_ICMS, IE.SITUACAO_TRIBUTARIA_PIS
          FROM KORVA_MAT.ITEM_ENTRADA IE, KORVA_MAT.NOTA_ENTRADA NE
         WHERE NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
           AND IE.CODIGO_MATERIAL = :CODIGO_MATERIAL
           AND IE.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO
           AND NE.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
         ORDER BY NE.DATA_ENTRADA DESC, IE.SEQUENCIAL_ITEM_ENTRADA DESC)
 WHERE ROWNUM = 1)";

// A CST as shown in a DE column: without any "-1".
std::string SemMenosUm(const std::string& cst) { return StringReplace(cst, "-1", "", rfReplaceAll); }

// The IPI mapping's key: the CST without dots, zero-filled on the left to three characters.
std::string ChaveIpi(const std::string& cst) {
  // Dots go first so that they do not count toward the length: "50" becomes "050", "0.50" also
  // becomes "050", and an empty CST becomes "000". A key that already has three or more characters
  // is not cut.
  std::string chave = StringReplace(cst, ".", "", rfReplaceAll);
  while (chave.size() < 3) chave.insert(0, "0");
  return chave;
}

// The document's text of an element, "" for a column the group does not carry.
std::string Le(const ElementoXml& grupo, const char* elemento) {
  // The tables below mark a figure the group does not have with an empty element name. It has to
  // be caught here, before the name is used as a path into the group.
  return *elemento == '\0' ? std::string() : grupo.Texto(elemento);
}

// An ICMS group of the NF-e and the elements each output comes from ("" = not carried).
struct GrupoIcmsNFe {
  // The rows below fill these members by position, so a member added or moved here shifts each
  // row's later columns unless the tables are changed with it.
  const char* grupo;
  // Selects both the element that shows whether the group is present and the way CstICMS is built.
  // With false, origin "1" and CST "20" give "120"; with true, CSOSN "102" stays "102" and the
  // origin is not used.
  bool simples;  // CST is CSOSN alone instead of orig + CST
  const char* aliquota;
  const char* base;
  const char* valor;
  const char* aliquotaST;
  const char* baseST;
  const char* valorST;
  const char* reducaoST;
  const char* reducao;
};

// retornaIcmsNFe goes through the rows from top to bottom and stops at the first group with a
// code. A row with only empty names, such as ICMS60, is still needed: it supplies the situation
// code although it has no figures to copy.
constexpr GrupoIcmsNFe kGruposIcmsNFe[] = {
    {"ICMS00", false, "pICMS", "vBC", "vICMS", "", "", "", "", ""},
    {"ICMS10", false, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST", ""},
    {"ICMS20", false, "pICMS", "vBC", "vICMS", "", "", "", "", "pRedBC"},
    {"ICMS30", false, "", "", "", "pICMSST", "vBCST", "vICMSST", "pRedBCST", ""},
    {"ICMS40", false, "", "", "vICMSDeson", "", "", "", "", ""},
    {"ICMS51", false, "pICMS", "vBC", "vICMS", "", "", "", "", ""},
    {"ICMS60", false, "", "", "", "", "", "", "", ""},
    {"ICMS70", false, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST", "pRedBC"},
    {"ICMS90", false, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST", "vICMSST", "pRedBCST", ""},
    {"ICMSSN101", true, "pCredSN", "", "vCredICMSSN", "", "", "", "", ""},
    {"ICMSSN102", true, "", "", "", "", "", "", "", ""},
    {"ICMSSN201", true, "pCredSN", "", "vCredICMSSN", "", "", "", "", ""},
    {"ICMSSN202", true, "", "", "", "", "", "", "", ""},
    {"ICMSSN500", true, "", "vBCSTRet", "", "", "vICMSSTRet", "", "", ""},
};
// Read without a test when no group above carries a CST.
constexpr GrupoIcmsNFe kGrupoIcmsSN900 = {"ICMSSN900", true, "pICMS", "vBC", "vICMS", "pICMSST", "vBCST",
                                          "vICMSST", "pRedBCST", ""};

// A CT-e group has no origin element to join to its CST, so there is no flag for the kind of code
// as in the NF-e table. The members are filled by position here too.
struct GrupoIcmsCTe {
  const char* grupo;
  const char* aliquota;
  const char* base;
  const char* valor;
  const char* aliquotaST;
  const char* baseST;
  const char* valorST;
};

// When no row matches, retornaIcmsCTe leaves its outputs empty; unlike the NF-e table, this one
// has no fallback group. The name ICMS45 is also compared in the code there, so renaming that row
// needs a change in both places.
constexpr GrupoIcmsCTe kGruposIcmsCTe[] = {
    {"ICMS00", "pICMS", "vBC", "vICMS", "", "", ""},
    {"ICMS20", "pICMS", "vBC", "vICMS", "", "", ""},
    {"ICMS45", "", "", "", "", "", ""},
    {"ICMS60", "", "", "", "", "", ""},
    {"ICMS90", "pICMS", "vBC", "vICMS", "pRedBC", "vBC", "vCred"},
};

}  // namespace

// Gives the lookup queries their SQL and hooks the mapping into the screen's steps. It has to run
// before buscaDeParaCategoria, which binds parameters by the names in these texts.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::construirMapeamento() {
  const auto prepara = [](data::Query& query, const char* name, const char* sql) {
    query.Name = name;
    query.SQL.SetText(sql);
  };
  prepara(Q_MaterialFornecedor, "Q_MaterialFornecedor", kSqlMaterialFornecedorAprendido);
  prepara(Q_NatOperacao, "Q_NatOperacao", kSqlNatOperacao);
  prepara(Q_STIcmsPara, "Q_STIcmsPara", kSqlSTIcmsPara);
  prepara(Q_IPIPara, "Q_IPIPara", kSqlIPIPara);
  prepara(Q_PISCofinsPara, "Q_PISCofinsPara", kSqlPISCofinsPara);
  prepara(Q_BuscaParametroImport, "Q_BuscaParametroImport", kSqlBuscaParametroImport);
  prepara(Q_UltimoLancamento, "Q_UltimoLancamento", kSqlUltimoLancamento);
  // The callback holds a plain pointer to this screen, so it must not be called after the screen
  // is destroyed.
  etapas.buscaDeParaCategoria = [this] { buscaDeParaCategoria(); };
}

// Builds the lines for the category typed on the screen. The category is checked first, then reuse
// of open lookups is switched on for the length of the run, and the kind of document decides
// between one line per item and a single freight line.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaDeParaCategoria() {
  // Text that is not a number falls back to 0 and so ends the run at the next test, just as an
  // empty, zero or negative category does. In those cases old_Categoria and the grid's lines stay
  // as they were.
  const double categoria = TextoParaNumero(Trim(edt_CategoriaEntrada->Text()), 0);
  if (!(categoria > 0)) return;
  old_Categoria = categoria;
  // Ties the lookup reuse to this call. The destructor also runs when a line raises, for example
  // because a tax rule is missing, so the flag and the remembered parameters cannot outlast a
  // failed run.
  struct Mapeando {
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela;
    explicit Mapeando(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& t) : tela(t) {
      // Starting from an empty map means a query left open by earlier work is run again the first
      // time this document needs it.
      tela.parametrosAbertos_.clear();
      tela.mapeandoDocumento_ = true;
    }
    ~Mapeando() {
      tela.mapeandoDocumento_ = false;
      tela.parametrosAbertos_.clear();
    }
  } mapeando(*this);
  // Any value other than exactly NFe takes the freight path, which reads DocXMLCTe instead of
  // DocXML.
  if (EspecieImportacao == "NFe") {
    {
      // The lines' lookups (products, mappings, materials, warehouses, units) read one snapshot:
      // building the lines writes nothing and waits for no user, and each lookup would otherwise
      // take and give back the database's read lock on its own.
      const sql::ReadSnapshot leitura(Q_MaterialFornecedor.GetDatabase().Connection());
      for (const ElementoXml& det : DocXML.Filho("infNFe").Filhos("det")) linhaNFe(det);
    }
    // The snapshot ended with the block above, which must not wait for a user, so the notice has
    // to stay outside it. The codes it deals with are handed over by linhaNFe, one for each item
    // without a learned product.
    codigosAmbiguos_.Avisa();
  } else {
    linhaFreteCTe();
  }
}

namespace {

// The same value in the same representation (a parameter given as text or as number is not
// taken for another).
bool MesmoValor(const Variant& a, const Variant& b) {
  // Comparing types first makes Empty differ from Null, and the text "5102" differ from the number
  // 5102. A false mismatch only costs another run of the query, while a false match would give a
  // line the wrong mapping.
  if (a.Type() != b.Type()) return false;
  switch (a.Type()) {
    case VarType::Empty:
    case VarType::Null: return true;
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date: return a.RawDouble() == b.RawDouble();
    case VarType::String: return a.RawString() == b.RawString();
    case VarType::Blob: return a.RawBytes() == b.RawBytes();
    default: return a.RawInt() == b.RawInt();
  }
}

}  // namespace

// Opens a mapping query, or rewinds it when it is already open for the same parameters. Two items
// with CFOP 5102 in one category thus cost a single run. The caller has to bind all parameters
// first, and the query's SQL must not change during the document, because only parameter values
// are compared.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AbreConsulta(data::Query& consulta) {
  std::vector<Variant> valores;
  for (const auto& parametro : consulta.GetParams()) valores.push_back(parametro->Value());
  // The remembered values count only while the query is still open. If it was closed elsewhere, or
  // its last Open failed after the Close, it is run again even though an entry for it is still in
  // the map.
  if (mapeandoDocumento_ && consulta.Active()) {
    const auto aberta = parametrosAbertos_.find(&consulta);
    if (aberta != parametrosAbertos_.end() && aberta->second.size() == valores.size() &&
        std::equal(valores.begin(), valores.end(), aberta->second.begin(), MesmoValor)) {
      // Callers read the current row, so a reused result is put back on its first row, where a
      // fresh Open would have left it.
      consulta.First();
      return;
    }
  }
  consulta.Close();
  consulta.Open();
  // Recorded only after Open has succeeded, so a query that raised is not taken as open for these
  // values. The key is the query's address, which is why the screen's own query members have to be
  // passed here and not copies.
  if (mapeandoDocumento_) parametrosAbertos_[&consulta] = std::move(valores);
}

namespace {

// Runs a rule lookup's step; whatever it raises comes out under the tax's heading.
template <typename Passo>
void ArmadilhaRegra(const std::string& imposto, Passo passo) {
  // A missing rule is raised inside the step as well, so it gets the same heading as a failure of
  // the lookup itself. The new exception keeps only the message text, and an exception type not
  // derived from Exception passes through unchanged.
  try {
    passo();
  } catch (const Exception& e) {
    throw Exception("Ocorreu um erro ao buscar as Regras de Impostos de " + imposto + ": \r" + e.what());
  }
}

}  // namespace

// Writes the ICMS rule into the current line. IdClassificacaoFiscal has to be set for this line
// beforehand, and the line must still be open for editing. In automatic mode the own CFOP comes
// from this rule, not from the CFOP mapping.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::aplicaRegraIcms() {
  const ContextoRegraImposto contexto(*this);
  ArmadilhaRegra("ICMS", [&] {
    const TRetornaRegra regra =
        BuscaRegraImpostoEntradaICMS(contexto.Categoria(), UF, UfEmpresa, NaturezaEstabelecimento,
                                     contexto.Enquadramento(), IdClassificacaoFiscal, contexto.DataEntrada());
    // Without a rule the exception leaves the calling line method before its Post, so no line is
    // posted with its taxes half filled.
    if (!RegraEncontrada(regra))
      throw Exception(contexto.SemRegraIcms());
    // The rule is an array read by position, and each tax has its own layout: the situation is at
    // 9 here, at 5 for IPI and at 8 for PIS/COFINS. Position 0 is the rule's id in all three and
    // is kept on the line.
    RxMemoryData.FieldByName("id_parametro_imp_ent_ICMS").SetValue(regra[0]);
    RxMemoryData.FieldByName("CfopPara").SetValue(regra[8]);
    RxMemoryData.FieldByName("IcmsPara").SetValue(regra[9]);
    RxMemoryData.FieldByName("AliquotaIcms").SetValue(regra[10]);
    RxMemoryData.FieldByName("ReducaoIcms").SetValue(regra[11]);
    RxMemoryData.FieldByName("FORMATO_ICMS_ST_RETIDO").SetValue(regra[25]);
  });
}

// Unlike the ICMS rule, this one depends on neither state: category, fiscal classification, entity
// and entry date select it. It sets the own situation and the rate, but no base or amount.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::aplicaRegraIpi() {
  const ContextoRegraImposto contexto(*this);
  ArmadilhaRegra("IPI", [&] {
    const TRetornaRegra regra =
        BuscaRegraImpostoEntradaIPI(contexto.Categoria(), IdClassificacaoFiscal, contexto.Entidade(), contexto.DataEntrada());
    if (!RegraEncontrada(regra))
      throw Exception(contexto.SemRegraIpi());
    RxMemoryData.FieldByName("id_parametro_imp_ent_IPI").SetValue(regra[0]);
    RxMemoryData.FieldByName("IpiPara").SetValue(regra[5]);
    RxMemoryData.FieldByName("AliquotaIPI").SetValue(regra[6]);
  });
}

// One rule serves both contributions: a single situation goes to CofinsPara, and PIS and COFINS
// each get their own rate.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::aplicaRegraPisCofins() {
  const ContextoRegraImposto contexto(*this);
  ArmadilhaRegra("PISCOFINS", [&] {
    const TRetornaRegra regra = BuscaRegraImpostoEntradaPisCofins(contexto.Categoria(), IdClassificacaoFiscal,
                                                                  contexto.Enquadramento(), contexto.Entidade(),
                                                                  contexto.DataEntrada());
    if (!RegraEncontrada(regra))
      throw Exception(contexto.SemRegraPisCofins());
    RxMemoryData.FieldByName("id_parametro_imp_ent_PISCOFINS").SetValue(regra[0]);
    RxMemoryData.FieldByName("CofinsPara").SetValue(regra[8]);
    RxMemoryData.FieldByName("AliquotaPis").SetValue(regra[9]);
    RxMemoryData.FieldByName("AliquotaCofins").SetValue(regra[10]);
  });
}

// Reads the item's ICMS into the screen's text members, which linhaNFe then copies to the line.
// They are emptied first so that a figure missing from this item cannot be carried over from the
// one before.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaIcmsNFe(const ElementoXml& icms) {
  CstICMS.clear();
  AliquotaICMS.clear();
  BaseICMS.clear();
  ValorICMS.clear();
  AliquotaICMSST.clear();
  BaseICMSST.clear();
  ValorICMSST.clear();
  AliquotaICMSReducaoST.clear();
  AliquotaICMSReducao.clear();
  const auto cst = [&](const GrupoIcmsNFe& g) {
    const ElementoXml grupo = icms.Filho(g.grupo);
    return g.simples ? grupo.Texto("CSOSN") : grupo.Texto("CST");
  };
  // The fallback stays chosen when no group has a code. If ICMSSN900 is missing too, the outputs
  // come out empty, since a missing group reads as empty text.
  const GrupoIcmsNFe* escolhido = &kGrupoIcmsSN900;
  for (const GrupoIcmsNFe& g : kGruposIcmsNFe)
    if (!cst(g).empty()) {
      escolhido = &g;
      break;
    }
  const ElementoXml grupo = icms.Filho(escolhido->grupo);
  CstICMS = escolhido->simples ? grupo.Texto("CSOSN") : grupo.Texto("orig") + grupo.Texto("CST");
  AliquotaICMS = Le(grupo, escolhido->aliquota);
  BaseICMS = Le(grupo, escolhido->base);
  ValorICMS = Le(grupo, escolhido->valor);
  AliquotaICMSST = Le(grupo, escolhido->aliquotaST);
  BaseICMSST = Le(grupo, escolhido->baseST);
  ValorICMSST = Le(grupo, escolhido->valorST);
  AliquotaICMSReducaoST = Le(grupo, escolhido->reducaoST);
  AliquotaICMSReducao = Le(grupo, escolhido->reducao);
}

// The CT-e counterpart of retornaIcmsNFe. It takes the first group with a CST, and with none it
// leaves the members it has just emptied.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaIcmsCTe(const ElementoXml& imp) {
  CstICMS.clear();
  AliquotaICMS.clear();
  BaseICMS.clear();
  ValorICMS.clear();
  AliquotaICMSST.clear();
  BaseICMSST.clear();
  ValorICMSST.clear();
  const ElementoXml icms = imp.Filho("ICMS");
  for (const GrupoIcmsCTe& g : kGruposIcmsCTe) {
    const ElementoXml grupo = icms.Filho(g.grupo);
    if (grupo.Texto("CST").empty()) continue;
    CstICMS = grupo.Texto("CST");
    // The exempt group carries no figures: its rate, base and value read as zero.
    const bool isento = std::string(g.grupo) == "ICMS45";
    // The text "0" is not the same as an empty one: CopiaSeHouver skips an empty text and leaves
    // the field alone, but writes a zero. For the exempt group the line therefore gets explicit
    // zeros.
    AliquotaICMS = isento ? "0" : Le(grupo, g.aliquota);
    BaseICMS = isento ? "0" : Le(grupo, g.base);
    ValorICMS = isento ? "0" : Le(grupo, g.valor);
    AliquotaICMSST = Le(grupo, g.aliquotaST);
    BaseICMSST = Le(grupo, g.baseST);
    ValorICMSST = Le(grupo, g.valorST);
    return;
  }
}

// Reads the IPI from the untaxed group, which gives only a CST, or from the taxed group with rate,
// base and amount. With neither, CstIPI stays empty, and linhaNFe takes that as a sign to look at
// the product's earlier entry.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaIpi(const ElementoXml& ipi) {
  CstIPI.clear();
  AliquotaIPI.clear();
  BaseIPI.clear();
  ValorIPI.clear();
  if (!ipi.Texto("IPINT/CST").empty()) {
    CstIPI = ipi.Texto("IPINT/CST");
  } else if (!ipi.Texto("IPITrib/CST").empty()) {
    const ElementoXml trib = ipi.Filho("IPITrib");
    CstIPI = trib.Texto("CST");
    AliquotaIPI = trib.Texto("pIPI");
    BaseIPI = trib.Texto("vBC");
    ValorIPI = trib.Texto("vIPI");
  }
}

namespace {

// The PIS or COFINS group of an item: CST, rate, base and value from the first group that
// carries a CST (Aliq, NT, Outr, Qtde).
struct ContribuicaoLida {
  std::string cst, aliquota, base, valor;
};

// The group names are built from the prefix, for example "PIS" and "Aliq" give PISAliq, so one
// routine serves both contributions. When no group has a CST, the result is four empty texts.
ContribuicaoLida LeContribuicao(const ElementoXml& raiz, const std::string& prefixo, const std::string& elementoAliquota,
                                const std::string& elementoValor) {
  ContribuicaoLida lida;
  const ElementoXml aliq = raiz.Filho(prefixo + "Aliq");
  const ElementoXml nt = raiz.Filho(prefixo + "NT");
  const ElementoXml outr = raiz.Filho(prefixo + "Outr");
  const ElementoXml qtde = raiz.Filho(prefixo + "Qtde");
  if (!aliq.Texto("CST").empty()) {
    lida = {aliq.Texto("CST"), aliq.Texto(elementoAliquota), aliq.Texto("vBC"), aliq.Texto(elementoValor)};
  } else if (!nt.Texto("CST").empty()) {
    lida.cst = nt.Texto("CST");
  } else if (!outr.Texto("CST").empty()) {
    lida = {outr.Texto("CST"), outr.Texto(elementoAliquota), outr.Texto("vBC"), outr.Texto(elementoValor)};
  } else if (!qtde.Texto("CST").empty()) {
    // This group is taxed by quantity, so there is no percentage or money base to read; only the
    // CST and the amount are taken.
    lida.cst = qtde.Texto("CST");
    lida.valor = qtde.Texto(elementoValor);
  }
  return lida;
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaCofins(const ElementoXml& cofins) {
  const ContribuicaoLida lida = LeContribuicao(cofins, "COFINS", "pCOFINS", "vCOFINS");
  CstCOFINS = lida.cst;
  AliquotaCOFINS = lida.aliquota;
  BaseCOFINS = lida.base;
  ValorCOFINS = lida.valor;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaPis(const ElementoXml& pis) {
  const ContribuicaoLida lida = LeContribuicao(pis, "PIS", "pPIS", "vPIS");
  CstPIS = lida.cst;
  AliquotaPIS = lida.aliquota;
  BasePIS = lida.base;
  ValorPIS = lida.valor;
}

namespace {

// Writes a decimal of the document into a line field, only when the document carries it.
void CopiaSeHouver(data::DataSet& linha, const char* campo, const std::string& texto) {
  // An absent figure leaves the field untouched, so a value written earlier by a rule or a default
  // survives. The text "0" counts as present and overwrites it.
  if (!texto.empty()) linha.FieldByName(campo).SetValue(NumeroXml(texto));
}

// The document's retained ICMS-ST figures.
void CopiaStRetido(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
  // Uses the members filled by the last retornaIcmsNFe call, so it has to come after that call for
  // the same item. The same ICMS-ST texts also feed the line's ordinary ST fields when automatic
  // taxes are off.
  data::DataSet& linha = tela.RxMemoryData;
  CopiaSeHouver(linha, "ALIQUOTA_ICMS_ST_RETIDO", tela.AliquotaICMSST);
  CopiaSeHouver(linha, "BASE_CALCULO_ICMS_ST_RETIDO", tela.BaseICMSST);
  CopiaSeHouver(linha, "ALIQUOTA_RED_ICMS_ST_RETIDO", tela.AliquotaICMSReducaoST);
  CopiaSeHouver(linha, "VALOR_ICMS_ST_RETIDO", tela.ValorICMSST);
}

// The first column of a mapping query, or Null when it found no row.
Variant Mapeado(data::Query& query) {
  // Callers store the result directly, so a missing mapping clears the line's field instead of
  // keeping an older proposal. If several rows match, only the first is used.
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).AsVariant();
}

}  // namespace

// Adds one item to the grid. Net value and product come first, then CFOP and ICMS, IPI, and
// PIS/COFINS, because the rules need the product's classification and the default rates need the
// net value. The line is posted once at the end; in automatic mode that happens right after the
// PIS/COFINS rule.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::linhaNFe(const ElementoXml& det) {
  const ContextoRegraImposto contexto(*this);
  const bool automatico = vImpostoEntradaAutomatico;
  data::DataSet& linha = RxMemoryData;
  const ElementoXml prod = det.Filho("prod");
  const ElementoXml imposto = det.Filho("imposto");

  linha.Append();
  linha.FieldByName("ProdutoDe").SetAsString(prod.Texto("cProd"));
  linha.FieldByName("ProdutoDescricao").SetAsString(prod.Texto("xProd"));
  linha.FieldByName("id_item").SetAsInteger(StrToInt(det.Atributo("nItem")));
  linha.FieldByName("ProdutoQtde").SetValue(NumeroXml(prod.Texto("qCom")));
  linha.FieldByName("UnidadeMedida").SetAsString(prod.Texto("uCom"));
  linha.FieldByName("ProdutoUnitario").SetValue(NumeroXml(prod.Texto("vUnCom")));
  linha.FieldByName("ProdutoValor").SetValue(NumeroXml(prod.Texto("vProd")));
  // Freight, discount and other charges are optional in the document. When the element is missing,
  // the field stays as Append left it rather than being set from an empty text.
  if (prod.Filho("vFrete").Existe()) linha.FieldByName("ValorFrete").SetValue(NumeroXml(prod.Texto("vFrete")));
  if (prod.Filho("vDesc").Existe()) linha.FieldByName("DescontoItem").SetValue(NumeroXml(prod.Texto("vDesc")));
  if (prod.Filho("vOutro").Existe())
    linha.FieldByName("DespesasAcessorias").SetValue(NumeroXml(prod.Texto("vOutro")));
  linha.FieldByName("CfopDe").SetAsString(prod.Texto("CFOP"));

  // Goods of 100.00 with a discount of 10.00 and other charges of 5.00 give a net value of 95.00.
  // Freight is not part of it, and IPI is added only further down, when automatic taxes are off.
  double liquido = linha.FieldByName("ProdutoValor").AsFloat();
  if (linha.FieldByName("DescontoItem").AsFloat() > 0) liquido -= linha.FieldByName("DescontoItem").AsFloat();
  if (linha.FieldByName("DespesasAcessorias").AsFloat() > 0) liquido += linha.FieldByName("DespesasAcessorias").AsFloat();
  linha.FieldByName("ProdutoValorLiquido").SetAsFloat(liquido);

  // The own product the supplier's code was mapped to last time.
  Q_MaterialFornecedor.Close();
  // The supplier is identified by the issuer's CNPJ together with the supplier's own product code,
  // as two suppliers may use the same code. The row found stays open because the search for an
  // earlier entry reads it again below.
  Q_MaterialFornecedor.ParamByName("CGC").SetAsString(CNPJEmitente);
  Q_MaterialFornecedor.ParamByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(prod.Texto("cProd"));
  Q_MaterialFornecedor.Open();
  const bool produtoAprendido = !Q_MaterialFornecedor.IsEmpty();
  if (produtoAprendido) {
    IdClassificacaoFiscal = Q_MaterialFornecedor.FieldByName("ID_CLASSIFICACAO_FISCAL").AsInteger();
    linha.FieldByName("ProdutoPara").SetValue(Q_MaterialFornecedor.FieldByName("CODIGO_MATERIAL").AsVariant());
  } else {
    // Zero stops the previous item's classification from being used in this item's tax rules.
    IdClassificacaoFiscal = 0;
    for (const char* campo : {"ProdutoPara", "DescricaoProdutoPara", "CodigoAlmoxarifado", "AplicacaoDireta"})
      linha.FieldByName(campo).Clear();
    codigosAmbiguos_.Confere(CNPJEmitente, prod.Texto("cProd"));
  }

  Q_NatOperacao.ParamByName("CODIGO_NATUREZA_OPERACAO_DE").SetAsString(linha.FieldByName("CfopDe").AsString());
  Q_NatOperacao.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(contexto.Categoria());
  AbreConsulta(Q_NatOperacao);

  retornaIcmsNFe(imposto.Filho("ICMS"));
  linha.FieldByName("IcmsDe").SetAsString(SemMenosUm(CstICMS));
  // The lookup uses the code as read, while the line shows it without "-1". Binding the displayed
  // text instead would search with another key whenever the two differ.
  Q_STIcmsPara.ParamByName("CODIGO_ST_DE").SetAsString(CstICMS);
  Q_STIcmsPara.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(contexto.Categoria());
  AbreConsulta(Q_STIcmsPara);

  if (automatico) {
    // The rule gives the format of the retained ICMS-ST, and the document's own retained figures
    // are then added beside it.
    aplicaRegraIcms();
    CopiaStRetido(*this);
  } else {
    linha.FieldByName("CfopPara").SetValue(Mapeado(Q_NatOperacao));
    linha.FieldByName("IcmsPara").SetValue(Mapeado(Q_STIcmsPara));
  }

  retornaIpi(imposto.Filho("IPI"));
  linha.FieldByName("IpiDe").SetAsString(SemMenosUm(CstIPI));
  // The IPI mapping has three-character keys, so CST "50" is searched as "050". An item without
  // IPI is searched as "000".
  Q_IPIPara.ParamByName("CODIGO_SITUACAO_IPI_DE").SetAsString(ChaveIpi(CstIPI));
  Q_IPIPara.ParamByName("CODIGO_CATEGORIA_ENTRADA").SetAsInteger(contexto.Categoria());
  AbreConsulta(Q_IPIPara);

  if (automatico) {
    aplicaRegraIpi();
  } else {
    linha.FieldByName("IpiPara").SetValue(Mapeado(Q_IPIPara));
    // Needs a learned product, since the search uses its own code and supplier code. A situation
    // found this way replaces what the "000" mapping proposed; if there is no earlier entry, that
    // proposal stays.
    if (CstIPI.empty() && produtoAprendido) {
      // The document carries no IPI: the situation of the product's earlier entry is proposed.
      const Variant cfopPara = Mapeado(Q_NatOperacao);
      Q_UltimoLancamento.Close();
      Q_UltimoLancamento.ParamByName("CODIGO_MATERIAL")
          .SetValue(Q_MaterialFornecedor.FieldByName("CODIGO_MATERIAL").AsVariant());
      Q_UltimoLancamento.ParamByName("CODIGO_FORNECEDOR")
          .SetValue(Q_MaterialFornecedor.FieldByName("CODIGO_FORNECEDOR").AsVariant());
      // With no own CFOP mapped, the search runs with 0 instead of Null.
      Q_UltimoLancamento.ParamByName("CODIGO_NATUREZA_OPERACAO")
          .SetAsFloat(cfopPara.IsNullOrEmpty() ? 0 : cfopPara.AsDouble());
      Q_UltimoLancamento.Open();
      if (!Q_UltimoLancamento.IsEmpty())
        linha.FieldByName("IpiPara").SetValue(Q_UltimoLancamento.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsVariant());
    }
  }

  // The line shows the PIS CST; the COFINS CST keys the mapping.
  retornaCofins(imposto.Filho("COFINS"));
  linha.FieldByName("CofinsDe").SetAsString(SemMenosUm(CstCOFINS));
  retornaPis(imposto.Filho("PIS"));
  linha.FieldByName("CofinsDe").SetAsString(SemMenosUm(CstPIS));

  // In automatic mode the line ends here with the rules' situations and rates. Of the document's
  // tax figures only the retained ICMS-ST ones have been copied, and the net value stays without
  // IPI.
  if (automatico) {
    aplicaRegraPisCofins();
    btnVisualizaRegrasImpostos->Visible = true;
    linha.Post();
    return;
  }

  // The document's figures are written before the mapping is read, so that a default rate can
  // replace them and a missing default leaves them standing.
  CopiaSeHouver(linha, "AliquotaCofins", AliquotaCOFINS);
  CopiaSeHouver(linha, "BaseCalculoCofins", BaseCOFINS);
  CopiaSeHouver(linha, "ValorCofins", ValorCOFINS);
  CopiaSeHouver(linha, "AliquotaPis", AliquotaPIS);
  CopiaSeHouver(linha, "BaseCalculoPIS", BasePIS);
  CopiaSeHouver(linha, "ValorPIS", ValorPIS);
  Q_PISCofinsPara.ParamByName("CODIGO_ST_PIS_COFINS_DE").SetAsString(CstCOFINS);
  Q_PISCofinsPara.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_PISCofinsPara.ParamByName("CODIGO_CATEGORIA_ENTRADA").SetAsInteger(contexto.Categoria());
  AbreConsulta(Q_PISCofinsPara);
  if (Q_PISCofinsPara.IsEmpty()) {
    linha.FieldByName("CofinsPara").Clear();
  } else {
    // A default rate of the mapped situation replaces the document's, over the net value when
    // the document gives no base.
    const auto aplicaPadrao = [&](const char* padrao, const char* aliquota, const char* base, const char* valor) {
      const double taxa = Q_PISCofinsPara.FieldByName(padrao).AsFloat();
      if (!(taxa > 0)) return;
      linha.FieldByName(aliquota).SetAsFloat(taxa);
      if (linha.FieldByName(base).AsFloat() == 0)
        linha.FieldByName(base).SetAsFloat(linha.FieldByName("ProdutoValorLiquido").AsFloat());
      linha.FieldByName(valor).SetAsFloat(
          Arredondar(2, linha.FieldByName(aliquota).AsFloat() * linha.FieldByName(base).AsFloat() / 100));
      // A single line that takes a default rate is enough to set this for the screen, and later
      // lines leave it set.
      permiteAlterarAliqPISCOFINS = true;
    };
    // The situation first: its check brings the situation's own rates, which the mapping's
    // defaults then replace.
    linha.FieldByName("CofinsPara").SetValue(Q_PISCofinsPara.FieldByName("CODIGO_ST_PIS_COFINS_PARA").AsVariant());
    // The two contributions are handled separately: a default for PIS alone leaves the document's
    // COFINS figures in place.
    aplicaPadrao("ALIQ_PIS_DEFAULT", "AliquotaPis", "BaseCalculoPIS", "ValorPIS");
    aplicaPadrao("ALIQ_COFINS_DEFAULT", "AliquotaCofins", "BaseCalculoCofins", "ValorCofins");
  }

  CopiaSeHouver(linha, "AliquotaIcms", AliquotaICMS);
  CopiaSeHouver(linha, "AliquotaIcmsST", AliquotaICMSST);
  CopiaSeHouver(linha, "AliquotaIPI", AliquotaIPI);
  CopiaSeHouver(linha, "ReducaoIcms", AliquotaICMSReducao);
  CopiaSeHouver(linha, "BaseCalculoIcms", BaseICMS);
  CopiaSeHouver(linha, "BaseCalculoIcmsST", BaseICMSST);
  CopiaSeHouver(linha, "BaseCalculoIPI", BaseIPI);
  CopiaSeHouver(linha, "ValorIcms", ValorICMS);
  CopiaSeHouver(linha, "ValorIcmsST", ValorICMSST);
  CopiaStRetido(*this);
  if (!ValorICMSST.empty() && ValorICMSST != "0")
    linha.FieldByName("FORMATO_ICMS_ST_RETIDO").SetAsFloat(1);
  else
    linha.FieldByName("FORMATO_ICMS_ST_RETIDO").Clear();
  if (!ValorIPI.empty()) {
    // The IPI is added to the net value and to a PIS base the document gave (not to COFINS).
    const double ipi = NumeroXml(ValorIPI).AsDouble();
    linha.FieldByName("ValorIPI").SetAsFloat(ipi);
    // A net value of 95.00 with an IPI of 9.50 ends as 104.50. This has to follow the default
    // rates above, which take the net value without IPI as their base.
    linha.FieldByName("ProdutoValorLiquido").SetAsFloat(linha.FieldByName("ProdutoValorLiquido").AsFloat() + ipi);
    if (linha.FieldByName("BaseCalculoPIS").AsFloat() != 0)
      linha.FieldByName("BaseCalculoPIS").SetAsFloat(linha.FieldByName("BaseCalculoPIS").AsFloat() + ipi);
  }
  btnVisualizaRegrasImpostos->Visible = false;
  linha.Post();
}

// Adds the single line that stands for the whole CT-e. A stored import parameter for the category
// supplies product and taxes; without one the product stays blank and the learned mappings are
// used. With automatic taxes the rules replace both sources.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::linhaFreteCTe() {
  const ContextoRegraImposto contexto(*this);
  const bool automatico = vImpostoEntradaAutomatico;
  data::DataSet& linha = RxMemoryData;
  const ElementoXml infCte = DocXMLCTe.Filho("infCte");

  linha.Append();
  linha.FieldByName("ProdutoDe").Clear();
  linha.FieldByName("id_item").SetAsInteger(0);
  linha.FieldByName("ProdutoDescricao").SetAsString("FRETE");
  // The total of the service serves as both unit price and line value, and also as the net value,
  // since a freight line has no discount or other charges.
  const Variant prestacao = NumeroXml(infCte.Texto("vPrest/vTPrest"));
  linha.FieldByName("ProdutoUnitario").SetValue(prestacao);
  linha.FieldByName("ProdutoValor").SetValue(prestacao);
  linha.FieldByName("ProdutoValorLiquido").SetValue(linha.FieldByName("ProdutoValor").AsVariant());

  Q_BuscaParametroImport.Close();
  Q_BuscaParametroImport.ParamByName("P_SEQUENCIAL_CATEGORIA").SetAsInteger(contexto.Categoria());
  Q_BuscaParametroImport.ParamByName("P_MATERIAL").SetAsString("FRETE");
  Q_BuscaParametroImport.Open();

  // The document's CFOP and ICMS with their learned mappings.
  const auto leCfopIcms = [&] {
    linha.FieldByName("CfopDe").SetAsString(infCte.Texto("ide/CFOP"));
      Q_NatOperacao.ParamByName("CODIGO_NATUREZA_OPERACAO_DE").SetAsString(linha.FieldByName("CfopDe").AsString());
    Q_NatOperacao.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(contexto.Categoria());
    AbreConsulta(Q_NatOperacao);
    retornaIcmsCTe(infCte.Filho("imp"));
    linha.FieldByName("IcmsDe").SetAsString(SemMenosUm(CstICMS));
      Q_STIcmsPara.ParamByName("CODIGO_ST_DE").SetAsString(CstICMS);
    Q_STIcmsPara.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(contexto.Categoria());
    AbreConsulta(Q_STIcmsPara);
  };
  const auto aplicaRegras = [&] {
    aplicaRegraIcms();
    aplicaRegraIpi();
    aplicaRegraPisCofins();
  };

  if (!Q_BuscaParametroImport.IsEmpty()) {
    data::Query& parametro = Q_BuscaParametroImport;
    // Set before the rules run, because all three search by this classification.
    IdClassificacaoFiscal = parametro.FieldByName("ID_CLASSIFICACAO_FISCAL").AsInteger();
    linha.FieldByName("ProdutoQtde").SetAsFloat(1);
    linha.FieldByName("UnidadeMedida").SetValue(parametro.FieldByName("UNIDADE_MEDIDA").AsVariant());
    linha.FieldByName("ProdutoPara").SetValue(parametro.FieldByName("CODIGO_MATERIAL").AsVariant());
    linha.FieldByName("DescricaoProdutoPara").SetValue(parametro.FieldByName("MATERIAL_DESCRICAO_DE").AsVariant());
    leCfopIcms();
    if (automatico) {
      aplicaRegras();
      btnVisualizaRegrasImpostos->Visible = true;
    } else {
      linha.FieldByName("IcmsPara").SetValue(parametro.FieldByName("CST_ICMS").AsVariant());
      linha.FieldByName("IpiPara").SetValue(parametro.FieldByName("CST_IPI").AsVariant());
      linha.FieldByName("CofinsPara").SetValue(parametro.FieldByName("CST_PIS_COFINS").AsVariant());
      linha.FieldByName("AliquotaIPI").SetValue(parametro.FieldByName("ALIQUOTA_IPI").AsVariant());
      linha.FieldByName("AliquotaPis").SetValue(parametro.FieldByName("ALIQUOTA_PIS").AsVariant());
      linha.FieldByName("AliquotaCofins").SetValue(parametro.FieldByName("ALIQUOTA_COFINS").AsVariant());
      linha.FieldByName("AliquotaIcms").SetValue(parametro.FieldByName("ALIQUOTA_ICMS").AsVariant());
      linha.FieldByName("CfopPara").SetValue(Mapeado(Q_NatOperacao));
      // The parameter's own ICMS situation was written above and stays when there is no learned
      // mapping. Without this test, Mapeado would return Null and erase it.
      if (!Q_STIcmsPara.IsEmpty()) linha.FieldByName("IcmsPara").SetValue(Mapeado(Q_STIcmsPara));
      btnVisualizaRegrasImpostos->Visible = false;
    }
  } else {
    // With no parameter there is no product to take a classification from, so the rules search
    // with 0 and not with the value of an earlier item.
    IdClassificacaoFiscal = 0;
    for (const char* campo : {"ProdutoPara", "DescricaoProdutoPara", "AplicacaoDireta"}) linha.FieldByName(campo).Clear();
    leCfopIcms();
    linha.FieldByName("IpiDe").SetAsString(CstIPI);
      Q_IPIPara.ParamByName("CODIGO_SITUACAO_IPI_DE").SetAsString(ChaveIpi(CstIPI));
    Q_IPIPara.ParamByName("CODIGO_CATEGORIA_ENTRADA").SetAsInteger(contexto.Categoria());
    AbreConsulta(Q_IPIPara);
    if (automatico) {
      aplicaRegras();
      // The PIS/COFINS rule sets only a situation and rates, so bases and amounts are filled with
      // zero rather than left blank.
      for (const char* campo : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS"})
        linha.FieldByName(campo).SetAsFloat(0);
      CstPIS.clear();
      btnVisualizaRegrasImpostos->Visible = true;
    } else {
      linha.FieldByName("CfopPara").SetValue(Mapeado(Q_NatOperacao));
      linha.FieldByName("IcmsPara").SetValue(Mapeado(Q_STIcmsPara));
      // A freight service carries no IPI.
      AliquotaIPI = BaseIPI = ValorIPI = "0";
      CstIPI = "053";
      if (!Q_IPIPara.IsEmpty()) linha.FieldByName("IpiPara").SetValue(Mapeado(Q_IPIPara));
      linha.FieldByName("CofinsDe").Clear();
      linha.FieldByName("CofinsPara").Clear();
      for (const char* campo :
           {"AliquotaCofins", "BaseCalculoCofins", "ValorCofins", "AliquotaPis", "BaseCalculoPIS", "ValorPIS"})
        linha.FieldByName(campo).SetAsFloat(0);
      CstCOFINS.clear();
      CstPIS.clear();
      CopiaSeHouver(linha, "AliquotaIcms", AliquotaICMS);
      CopiaSeHouver(linha, "AliquotaIcmsST", AliquotaICMSST);
      // The IPI texts were set to "0" above, so these copies write zeros; empty texts would have
      // left the fields untouched.
      CopiaSeHouver(linha, "AliquotaIPI", AliquotaIPI);
      CopiaSeHouver(linha, "BaseCalculoIcms", BaseICMS);
      CopiaSeHouver(linha, "BaseCalculoIcmsST", BaseICMSST);
      CopiaSeHouver(linha, "BaseCalculoIPI", BaseIPI);
      CopiaSeHouver(linha, "ValorIcms", ValorICMS);
      CopiaSeHouver(linha, "ValorIcmsST", ValorICMSST);
      CopiaSeHouver(linha, "ValorIPI", ValorIPI);
      btnVisualizaRegrasImpostos->Visible = false;
    }
  }

  // These amounts belong to goods items. Zeroing them keeps the freight line's net value equal to
  // the service total set at the start.
  for (const char* campo : {"ValorFrete", "DescontoItem", "DespesasAcessorias"}) linha.FieldByName(campo).SetAsFloat(0);
  linha.FieldByName("UnidadeMedida").Clear();
  linha.Post();
}

}  // namespace korva::purchasing
