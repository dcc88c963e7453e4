#include "edoc/tx2/montador_tx2_mdfe.h"

#include "edoc/tx2/abrir_query.h"
#include "edoc/tx2/csrt.h"
#include "edoc/tx2/mdfe_tags_sql.h"
#include "edoc/tx2/tx2_text.h"
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace korva::edoc {

namespace {

void Parametro(data::Query& query, const char* nome, const Variant& valor) {
  if (data::Param* parametro = query.GetParams().FindParam(nome)) parametro->SetValue(valor);
}

const TDateTime kInicioNotasTecnicas = EncodeDate(2021, 1, 1);

}  // namespace

TMontadorTX2MDFe::TMontadorTX2MDFe() {
  auto preparar = [](data::Query& query, const char* nome, const char* sql) {
    query.Name = nome;
    query.SQL.SetText(sql);
  };
  preparar(Q_ParametrosMDFe, "Q_ParametrosMDFe", sql_tx2::kParametrosMDFe);
  preparar(Q_EmpresaModeloMDFe, "Q_EmpresaModeloMDFe", sql_tx2::kEmpresaModeloMDFe);
  preparar(Q_TagsMDFe, "Q_TagsMDFe", sql_tx2::kTagsMDFe);
  preparar(Q_TagsMDFeMunicipioCarregamento, "Q_TagsMDFeMunicipioCarregamento", sql_tx2::kTagsMDFeMunicipioCarregamento);
  preparar(Q_TagsMDFePercurso, "Q_TagsMDFePercurso", sql_tx2::kTagsMDFePercurso);
  preparar(Q_TagsMunicipioDescarga, "Q_TagsMunicipioDescarga", sql_tx2::kTagsMunicipioDescarga);
  preparar(Q_TagsMDFeCTe, "Q_TagsMDFeCTe", sql_tx2::kTagsMDFeCTe);
  preparar(Q_TagsMDFeCT, "Q_TagsMDFeCT", sql_tx2::kTagsMDFeCT);
  preparar(Q_TagsMDFeNFe, "Q_TagsMDFeNFe", sql_tx2::kTagsMDFeNFe);
  preparar(Q_TagsMDFeNF, "Q_TagsMDFeNF", sql_tx2::kTagsMDFeNF);
  preparar(Q_TagsMDFeLacre, "Q_TagsMDFeLacre", sql_tx2::kTagsMDFeLacre);
  preparar(Q_TagsMDFeModalRodoviario, "Q_TagsMDFeModalRodoviario", sql_tx2::kTagsMDFeModalRodoviario);
  preparar(Q_TagsMDFeCiotRodoviario, "Q_TagsMDFeCiotRodoviario", sql_tx2::kTagsMDFeCiotRodoviario);
  preparar(Q_TagsMDFeCondutor, "Q_TagsMDFeCondutor", sql_tx2::kTagsMDFeCondutor);
  preparar(Q_TagsMDFeReboque, "Q_TagsMDFeReboque", sql_tx2::kTagsMDFeReboque);
  preparar(Q_TagsMDFeValePedagio, "Q_TagsMDFeValePedagio", sql_tx2::kTagsMDFeValePedagio);
  preparar(Q_TagsMDFeContratante, "Q_TagsMDFeContratante", sql_tx2::kTagsMDFeContratante);
  preparar(Q_TagsMDFeSeguro, "Q_TagsMDFeSeguro", sql_tx2::kTagsMDFeSeguro);
  preparar(Q_TagsMDFeAverbacao, "Q_TagsMDFeAverbacao", sql_tx2::kTagsMDFeAverbacao);
  preparar(Q_TagsMDFeInfPag, "Q_TagsMDFeInfPag", sql_tx2::kTagsMDFeInfPag);
  preparar(Q_TagsMDFeComp, "Q_TagsMDFeComp", sql_tx2::kTagsMDFeComp);
  preparar(Q_TagsMDFeInfPrazo, "Q_TagsMDFeInfPrazo", sql_tx2::kTagsMDFeInfPrazo);
  preparar(Q_GravarTX2MDFe, "Q_GravarTX2MDFe", sql_tx2::kGravarTX2MDFe);
}

double TMontadorTX2MDFe::gerarNumeroLoteMDFe() { return ProximoValorSequencia("korva_fis.sq_mdfe_numero_lote"); }

// The technical responsible's hash over the manifest's key, as the NF-e writer computes it.
std::string TMontadorTX2MDFe::hashCSRTMDFe(int id_mdfe) {
  Q_ParametrosMDFe.Close();
  Q_ParametrosMDFe.ParamByName("id_mdfe").SetValue(Variant(id_mdfe));
  Q_ParametrosMDFe.Open();
  Fechar fechar(Q_ParametrosMDFe);
  if (Q_ParametrosMDFe.IsEmpty() || Q_ParametrosMDFe.FieldByName("envia_hash_resp_tecnico").AsInteger() != 1) return "";
  const std::string csrt = decodificarCSRT(Q_ParametrosMDFe.FieldByName("csrt_resp_tecnico").AsString());
  if (csrt.empty()) return "";
  return hashCSRT(csrt, Q_ParametrosMDFe.FieldByName("chave_acesso").AsString());
}

void TMontadorTX2MDFe::abrir(data::Query& query, int id_mdfe) {
  query.Close();
  Parametro(query, "id_mdfe", Variant(id_mdfe));
  Parametro(query, "NT_2021_001", Variant(nt2021001_));
  Parametro(query, "NT_2021_002", Variant(nt2021002_));
  Parametro(query, "NT_2022_001", Variant(nt2022001_));
  query.Open();
}

void TMontadorTX2MDFe::blocos(TMDFe& mdfe, data::Query& query, const std::string& abertura,
                              const std::string& fechamento) {
  abrir(query, mdfe.id_mdfe);
  Fechar fechar(query);
  for (query.First(); !query.Eof(); query.Next()) {
    mdfe.MDFe.Add(abertura);
    AdicionarCamposTX2(mdfe.MDFe, query);
    mdfe.MDFe.Add(fechamento);
  }
}

void TMontadorTX2MDFe::montarTX2MDFe(TMDFe& mdfe, double lote) {
  mdfe.MDFe.Clear();
  const std::string hash = hashCSRTMDFe(mdfe.id_mdfe);
  nt2021001_ = notaTecnicaVigenteMDFe("2021.001", 1.01, mdfe.id_mdfe);
  nt2021002_ = notaTecnicaVigenteMDFe("2021.002", 1.02, mdfe.id_mdfe);
  nt2022001_ = notaTecnicaVigenteMDFe("2022.001", 1, mdfe.id_mdfe);
  {
    Q_TagsMDFe.Close();
    Q_TagsMDFe.ParamByName("id_mdfe").SetValue(Variant(mdfe.id_mdfe));
    Q_TagsMDFe.ParamByName("hashCSRT").SetValue(Variant(hash));
    Q_TagsMDFe.Open();
    Fechar fechar(Q_TagsMDFe);
    const std::string chave = Copy(Q_TagsMDFe.IsEmpty() ? "" : Q_TagsMDFe.FieldByName("ID_3").AsString(), 5, 44);
    if (Trim(chave).empty()) throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
    mdfe.chave_acesso = chave;
    mdfe.MDFe.Add("incluirenviMDFe");
    mdfe.MDFe.Add("idLote=" + FormatFloat("0", lote));
    mdfe.MDFe.Add("versao=3.00");
    AdicionarCamposTX2(mdfe.MDFe, Q_TagsMDFe);
    mdfe.MDFe.Add("salvarenviMDFe");
  }
  blocos(mdfe, Q_TagsMDFeMunicipioCarregamento, "incluirinfMunCarrega", "salvarinfMunCarrega");
  blocos(mdfe, Q_TagsMDFePercurso, "incluirinfPercurso", "salvarinfPercurso");
  {
    abrir(Q_TagsMunicipioDescarga, mdfe.id_mdfe);
    Fechar fechar(Q_TagsMunicipioDescarga);
    for (Q_TagsMunicipioDescarga.First(); !Q_TagsMunicipioDescarga.Eof(); Q_TagsMunicipioDescarga.Next()) {
      mdfe.MDFe.Add("incluirinfMunDescarga");
      AdicionarCamposTX2(mdfe.MDFe, Q_TagsMunicipioDescarga);
      const Variant cidade(Q_TagsMunicipioDescarga.FieldByName("cMunDescarga_46").AsInteger());
      for (auto [query, grupo] : {std::pair{&Q_TagsMDFeCTe, "infCTe"}, std::pair{&Q_TagsMDFeCT, "infCT"},
                                  std::pair{&Q_TagsMDFeNFe, "infNFe"}, std::pair{&Q_TagsMDFeNF, "infNF"}}) {
        query->Close();
        query->ParamByName("id_mdfe").SetValue(Variant(mdfe.id_mdfe));
        query->ParamByName("codigo_municipio_ibge").SetValue(cidade);
        query->Open();
        Fechar fecharDocumentos(*query);
        for (query->First(); !query->Eof(); query->Next()) {
          mdfe.MDFe.Add(std::string("incluir") + grupo);
          AdicionarCamposTX2(mdfe.MDFe, *query);
          mdfe.MDFe.Add(std::string("salvar") + grupo);
        }
      }
      mdfe.MDFe.Add("salvarinfMunDescarga");
    }
  }
  blocos(mdfe, Q_TagsMDFeLacre, "incluirlacres", "salvarlacres");
  blocos(mdfe, Q_TagsMDFeModalRodoviario, "incluirRodo", "salvarRodo");
  blocos(mdfe, Q_TagsMDFeCiotRodoviario, "INCLUIRINFCIOT", "SALVARINFCIOT");
  blocos(mdfe, Q_TagsMDFeCondutor, "incluircondutor", "salvarcondutor");
  blocos(mdfe, Q_TagsMDFeReboque, "incluirveicReboque", "salvarveicReboque");
  blocos(mdfe, Q_TagsMDFeValePedagio, "incluirdisp", "salvardisp");
  blocos(mdfe, Q_TagsMDFeContratante, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE");
  {
    abrir(Q_TagsMDFeSeguro, mdfe.id_mdfe);
    Fechar fechar(Q_TagsMDFeSeguro);
    for (Q_TagsMDFeSeguro.First(); !Q_TagsMDFeSeguro.Eof(); Q_TagsMDFeSeguro.Next()) {
      mdfe.MDFe.Add("incluirseg");
      AdicionarCamposTX2(mdfe.MDFe, Q_TagsMDFeSeguro);
      Q_TagsMDFeAverbacao.Close();
      Q_TagsMDFeAverbacao.ParamByName("id_mdfe_seguro").SetValue(Q_TagsMDFeSeguro.FieldByName("ID_MDFE_SEGURO").Value());
      Q_TagsMDFeAverbacao.Open();
      Fechar fecharAverbacao(Q_TagsMDFeAverbacao);
      for (Q_TagsMDFeAverbacao.First(); !Q_TagsMDFeAverbacao.Eof(); Q_TagsMDFeAverbacao.Next()) {
        mdfe.MDFe.Add("INCLUIRNAVER");
        AdicionarCamposTX2(mdfe.MDFe, Q_TagsMDFeAverbacao);
        mdfe.MDFe.Add("SALVARNAVER");
      }
      mdfe.MDFe.Add("salvarseg");
    }
  }
  blocos(mdfe, Q_TagsMDFeInfPag, "incluirinfPag", "salvarinfPag");
  blocos(mdfe, Q_TagsMDFeComp, "incluirComp", "salvarComp");
  blocos(mdfe, Q_TagsMDFeInfPrazo, "incluirinfPrazo", "salvarinfPrazo");
  gravarTX2MDFe(mdfe);
}

void TMontadorTX2MDFe::gravarTX2MDFe(const TMDFe& mdfe) {
  // The stored copy is a convenience for support: a failure to store it never stops a send.
  try {
    Q_GravarTX2MDFe.ParamByName("arquivo").SetValue(Variant(mdfe.MDFe.Text()));
    Q_GravarTX2MDFe.ParamByName("id_mdfe").SetValue(Variant(mdfe.id_mdfe));
    Q_GravarTX2MDFe.ExecSQL();
  } catch (const EDatabaseError&) {
  }
}

bool TMontadorTX2MDFe::empresaModeloMDFe(int id_mdfe, int& empresa, std::string& modelo) {
  Q_EmpresaModeloMDFe.Close();
  Q_EmpresaModeloMDFe.ParamByName("id_mdfe").SetValue(Variant(id_mdfe));
  Q_EmpresaModeloMDFe.Open();
  Fechar fechar(Q_EmpresaModeloMDFe);
  if (Q_EmpresaModeloMDFe.IsEmpty()) return false;
  empresa = Q_EmpresaModeloMDFe.FieldByName("codigo_empresa").AsInteger();
  modelo = Q_EmpresaModeloMDFe.FieldByName("modelo_codigo_documento").AsString();
  return true;
}

TDateTime TMontadorTX2MDFe::dataVigenciaNotaTecnicaMDFe(const std::string& codigo, double versao, int id_mdfe) {
  int empresa = 0;
  std::string modelo;
  if (!empresaModeloMDFe(id_mdfe, empresa, modelo)) return kInicioNotasTecnicas;
  const std::string letra = ambiente.empty() ? std::string("P") : ambiente.substr(0, 1);
  data::Query vigencia;
  vigencia.SQL.SetText(
      "SELECT korva_pdv.datavigencianotatecnica(:codigo, :empresa, :modelo, :versao, :ambiente) vigencia FROM dual");
  vigencia.ParamByName("codigo").SetAsString(codigo);
  vigencia.ParamByName("empresa").SetAsInteger(empresa);
  vigencia.ParamByName("modelo").SetAsString(modelo);
  vigencia.ParamByName("versao").SetAsFloat(versao);
  vigencia.ParamByName("ambiente").SetAsString(letra);
  vigencia.Open();
  return vigencia.Fields(0).AsDateTime();
}

int TMontadorTX2MDFe::notaTecnicaVigenteMDFe(const std::string& codigo, double versao, int id_mdfe) {
  const TDateTime vigencia = dataVigenciaNotaTecnicaMDFe(codigo, versao, id_mdfe);
  return vigencia > kInicioNotasTecnicas && vigencia <= DataServidor() ? 1 : 0;
}

}  // namespace korva::edoc
