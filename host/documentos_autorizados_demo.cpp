#include "host/documentos_autorizados_demo.h"

#include <filesystem>
#include <vector>

#include "edoc/tx2/montador_tx2_cte.h"
#include "edoc/tx2/montador_tx2_nfe.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "services/edoc/document_service.h"

namespace korva::host {

namespace {

// An authorised document of the database: its id, protocol and authorisation time as the
// service's answers give it ("dd/MM/yyyy HH:mm:ss"), and the environment it was issued in.
struct Autorizado {
  int id = 0;
  std::string protocolo;
  std::string dataAutorizacao;
  std::string ambiente;
};

std::vector<Autorizado> Autorizados(const std::string& sql) {
  data::Query query;
  query.SQL.SetText(sql);
  query.Open();
  std::vector<Autorizado> lista;
  for (; !query.Eof(); query.Next())
    lista.push_back({query.Fields(0).AsInteger(), query.Fields(1).AsString(), query.Fields(2).AsString(),
                     query.Fields(3).AsString()});
  return lista;
}

void GravaXml(const std::string& sql, int id, const std::string& xml) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName("xml").SetAsString(xml);
  query.ParamByName("id").SetAsInteger(id);
  query.ExecSQL();
}

}  // namespace

int AutorizaDocumentosDemo(const std::string& banco, const std::string& pastaServico) {
  if (!pastaServico.empty()) std::filesystem::create_directories(pastaServico);
  data::Database database("Data_Base");
  database.Open(banco);
  services::DocumentService servico("|", 0, pastaServico);
  int feitos = 0;

  // The environment of each note is that of its number (tipo_ambiente, 1 production), which the
  // writer takes from the caption the service's status gives the manager.
  for (const Autorizado& nota :
       Autorizados("SELECT id_nota_fiscal, numero_protocolo, TO_CHAR(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), "
                   "       DECODE(tipo_ambiente, 1, 'Produção', 'Homologação') "
                   "  FROM korva_nfe.nota_fiscal "
                   " WHERE situacao = 'A' AND numero_protocolo IS NOT NULL ORDER BY id_nota_fiscal")) {
    edoc::TMontadorTX2NFe montador;
    montador.contexto.ambiente = nota.ambiente;
    edoc::TNFe nfe;
    nfe.id_nota = nota.id;
    montador.MontarTX2NFe(nfe);
    const std::string xml = servico.AutorizadoAntes("nfe", nfe.NFe.Lines(), nota.protocolo, nota.dataAutorizacao);
    GravaXml("UPDATE korva_nfe.nota_fiscal SET arquivo_nfe = :xml WHERE id_nota_fiscal = :id", nota.id, xml);
    ++feitos;
  }
  for (const Autorizado& conhecimento :
       Autorizados("SELECT id_cte, numero_protocolo, TO_CHAR(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), NULL "
                   "  FROM korva_fis.cte WHERE situacao = 'A' AND numero_protocolo IS NOT NULL ORDER BY id_cte")) {
    edoc::TMontadorTX2CTe montador;
    edoc::TCTe cte;
    cte.id_cte = conhecimento.id;
    montador.montarTX2CTe(cte);
    const std::string xml =
        servico.AutorizadoAntes("cte", cte.CTe.Lines(), conhecimento.protocolo, conhecimento.dataAutorizacao);
    GravaXml("UPDATE korva_fis.cte SET arquivo_cte = :xml WHERE id_cte = :id", conhecimento.id, xml);
    ++feitos;
  }
  database.Close();
  return feitos;
}

}  // namespace korva::host
